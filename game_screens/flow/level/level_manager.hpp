#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/assets/i_game_assets.hpp"
#include "framework/assets/prefab_sequences.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "game/blueprints/level_data_blueprint.hpp"
#include "game/level/level_helper.hpp"
#include "game_screens/flow/level/level_cutscene_view.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_view.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// Loads the current level's object from the level table, spawns and removes it, and preloads the
// next one. The asset is held from its load to the start of the next load.
class LevelManager {
 public:
  using Dependencies = platform::di::Deps<metagame::TavexLevelDataController,
                                          game::LevelDataBlueprint, framework::IGameAssets,
                                          framework::IDependencyContainer, game::LevelHelper>;

  static constexpr std::string_view TargetScene = "1.MainSceen";

  LevelManager(std::shared_ptr<metagame::TavexLevelDataController> levelDataController,
               std::shared_ptr<game::LevelDataBlueprint> levelDataBlueprint,
               std::shared_ptr<framework::IGameAssets> gameAssets,
               std::shared_ptr<framework::IDependencyContainer> container,
               std::shared_ptr<game::LevelHelper> levelHelper);

  platform::Task<> LoadCurrentLevelPrefab();
  // Releases the held asset, selects the level (saving every record) and loads its asset. A
  // failed load leaves nothing held and is reported by the asset service.
  platform::Task<> LoadLevelPrefab(int level);
  // The row's PrefabName; a level without a row throws (GetDataById).
  const std::string& GetLevelPrefabName(int level) const;
  // Builds the level object (its components injected from the scope); completes at once.
  platform::Task<> SpawnCurrentLevel();
  void DestroyCurrentLevel();
  void ReleaseAssetLevel();
  void PreLoadCurrentLevel();
  void PreLoadLevel(int level);

  // The spawned level's view; null once it is destroyed.
  LevelCutsceneView* CurrentCutsceneView() const { return currentCutsceneView_.Get(); }
  // The spawned level's drop mini-game view; null when the level has none or is destroyed.
  minigames::DropBrambletMiniGameView* DropBrambletMiniGameView() const {
    return dropBrambletMiniGameView_.Get();
  }

 private:
  std::shared_ptr<metagame::TavexLevelDataController> levelDataController_;
  std::shared_ptr<game::LevelDataBlueprint> levelDataBlueprint_;
  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<framework::IDependencyContainer> container_;
  std::shared_ptr<game::LevelHelper> levelHelper_;

  std::shared_ptr<platform::Prefab> levelPrefab_;
  std::string levelPrefabKey_;
  std::optional<framework::PrefabSequences> levelSequences_;
  platform::Ref<platform::GameObject> currentLevelObj_;
  platform::Ref<LevelCutsceneView> currentCutsceneView_;
  platform::Ref<minigames::DropBrambletMiniGameView> dropBrambletMiniGameView_;
};

}  // namespace game_screens::flow
