/*
 * Loads, spawns and frees the level object. Loading drops the previous prefab, selects the level
 * and keeps the new prefab with its sequences; spawning destroys the level in the scene and puts
 * in an instance of the kept prefab. A load therefore has to finish before the spawn, which
 * otherwise only removes the old level.
 */
#include "game_screens/flow/level/level_manager.hpp"

#include <vector>

#include "platform/engine/engine.hpp"

namespace game_screens::flow {

LevelManager::LevelManager(std::shared_ptr<metagame::TavexLevelDataController> levelDataController,
                           std::shared_ptr<game::LevelDataBlueprint> levelDataBlueprint,
                           std::shared_ptr<framework::IGameAssets> gameAssets,
                           std::shared_ptr<framework::IDependencyContainer> container,
                           std::shared_ptr<game::LevelHelper> levelHelper)
    : levelDataController_(std::move(levelDataController)),
      levelDataBlueprint_(std::move(levelDataBlueprint)),
      gameAssets_(std::move(gameAssets)),
      container_(std::move(container)),
      levelHelper_(std::move(levelHelper)) {}

// The level helper gives a number that has a row, and loading selects it: the flow test picks 9 of
// 8 levels and finds 1 selected afterwards.
platform::Task<> LevelManager::LoadCurrentLevelPrefab() {
  return LoadLevelPrefab(levelHelper_->CurrentLevel());
}

const std::string& LevelManager::GetLevelPrefabName(int level) const {
  return levelDataBlueprint_->GetDataById(level).PrefabName;
}

platform::Task<> LevelManager::LoadLevelPrefab(int level) {
  // The old prefab goes first, so after a failed load none is kept and SpawnCurrentLevel creates
  // nothing.
  ReleaseAssetLevel();
  levelDataController_->SelectLevel(level);
  const std::string key = GetLevelPrefabName(level);
  const std::shared_ptr<framework::IGameAssets> assets = gameAssets_;
  platform::storage::AssetHandle loading = assets->LoadAssetAsync<platform::Prefab>(key, true, "");
  const platform::storage::AssetHandle handle = co_await loading;
  if (!handle.Succeeded()) {
    assets->ReleaseAsset(key);  // not kept: the next load of the level tries again
    co_return;
  }
  auto prefab = handle.Result<platform::Prefab>();
  framework::PrefabSequences sequences =
      co_await framework::PrefabSequences::Load(*assets, prefab->Root());
  // Set only after both awaits, so prefab and sequences appear together. SpawnCurrentLevel relies
  // on this when it uses levelSequences_ after testing only levelPrefab_.
  levelPrefab_ = std::move(prefab);
  levelPrefabKey_ = key;
  levelSequences_ = std::move(sequences);
}

platform::Task<> LevelManager::SpawnCurrentLevel() {
  DestroyCurrentLevel();
  if (levelPrefab_) {
    platform::GameObject& level = container_->InstantiatePrefab(levelPrefab_->Root());
    for (auto* director :
         level.GetComponentsInChildren<platform::media::Director>(/*includeInactive=*/true)) {
      // Inactive directors need their sequence too, since a level's sequences stay hidden until
      // they are played.
      levelSequences_->Assign(*director);
    }
    currentLevelObj_ = level;
    currentCutsceneView_ = level.GetComponent<LevelCutsceneView>();
    // A level without the view leaves none (never the previous level's, destroyed with it).
    dropBrambletMiniGameView_ = level.GetComponent<minigames::DropBrambletMiniGameView>();
  }
  co_return;
}

void LevelManager::DestroyCurrentLevel() {
  // Only the instance goes; the prefab stays loaded and can be spawned again.
  if (currentLevelObj_) platform::Destroy(currentLevelObj_.Get());
}

void LevelManager::ReleaseAssetLevel() {
  // Nothing is held before the first load or after a failed one, whose key LoadLevelPrefab has
  // already released.
  if (!levelPrefab_) return;
  levelPrefab_.reset();
  levelSequences_.reset();
  gameAssets_->ReleaseAsset(levelPrefabKey_);
  levelPrefabKey_.clear();
}

void LevelManager::PreLoadCurrentLevel() { PreLoadLevel(levelHelper_->CurrentLevel()); }

// Keeps no prefab here, so LoadLevelPrefab is still needed before a spawn.
void LevelManager::PreLoadLevel(int level) {
  const std::vector<std::string> keys{GetLevelPrefabName(level)};
  gameAssets_->PreloadAsync<platform::Prefab>(TargetScene, keys);
}

}  // namespace game_screens::flow
