#pragma once

#include <memory>

#include "game/blueprints/level_data_blueprint.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game/data/gameplay_step.hpp"
#include "game/level/counter_system.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "platform/di/deps.hpp"

namespace game {

// Maps the meta-game's level counter onto the rows of the level table and moves the saved step
// of the game's cycle on.
class LevelHelper {
 public:
  using Dependencies = platform::di::Deps<metagame::TavexLevelDataController, LevelDataBlueprint,
                                          CounterSystem, GameDataStateController>;

  LevelHelper(std::shared_ptr<metagame::TavexLevelDataController> levelDataController,
              std::shared_ptr<LevelDataBlueprint> levelDataBlueprint,
              std::shared_ptr<CounterSystem> counterSystem,
              std::shared_ptr<GameDataStateController> gameDataStateController);

  // The row to play: levels 1 to MaxLevel in turn, then 1 again, for any counter value from 1.
  // An empty level table throws std::logic_error.
  int CurrentLevel() const;
  int MaxLevel() const;
  int CurrentLevelUnlocked() const;

  // After Intro: SelectFamily; after Cutscene: Running, and the level is passed (which saves
  // every record); after Running: Cutscene; after SelectFamily: Running. Another value throws
  // std::out_of_range for "step".
  void PassedGameplayStep(GameplayStep step);

 private:
  std::shared_ptr<metagame::TavexLevelDataController> levelDataController_;
  std::shared_ptr<LevelDataBlueprint> levelDataBlueprint_;
  std::shared_ptr<CounterSystem> counterSystem_;
  std::shared_ptr<GameDataStateController> gameDataStateController_;
};

}  // namespace game
