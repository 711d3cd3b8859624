/*
 * Turns an ever-growing level counter into a row number and advances the saved gameplay step. The
 * counter lives in the level controller and the step in the game record. PassedGameplayStep writes
 * the step and, after a cutscene, moves the counter as well, which changes what CurrentLevel
 * returns next.
 */
#include "game/level/level_helper.hpp"

#include <stdexcept>

namespace game {

LevelHelper::LevelHelper(std::shared_ptr<metagame::TavexLevelDataController> levelDataController,
                         std::shared_ptr<LevelDataBlueprint> levelDataBlueprint,
                         std::shared_ptr<CounterSystem> counterSystem,
                         std::shared_ptr<GameDataStateController> gameDataStateController)
    : levelDataController_(std::move(levelDataController)),
      levelDataBlueprint_(std::move(levelDataBlueprint)),
      counterSystem_(std::move(counterSystem)),
      gameDataStateController_(std::move(gameDataStateController)) {}

int LevelHelper::MaxLevel() const { return static_cast<int>(levelDataBlueprint_->Count()); }

int LevelHelper::CurrentLevel() const {
  const int max = MaxLevel();
  if (max == 0) throw std::logic_error("The level table has no level");
  const int current = levelDataController_->CurrentLevel();
  // With 10 rows, 20 gives 10 here. Otherwise 15 gives 14 % 10 + 1 = 5. Adding max keeps the
  // remainder from going negative: -3 gives (-4 + 10) % 10 + 1 = 7.
  if (current % max == 0) return max;
  // Every other counter wraps onto 1..max too (past max + 1 it has no row otherwise, as after an
  // update that shortens the table).
  return ((current - 1) % max + max) % max + 1;
}

// Built on the controller's MaxLevel, not on the row count above, and not wrapped, so it can
// exceed the number of rows.
int LevelHelper::CurrentLevelUnlocked() const { return levelDataController_->MaxLevel() + 1; }

void LevelHelper::PassedGameplayStep(GameplayStep step) {
  // Stops the watch before the step is looked at, so TotalTime is updated even when the step is
  // then rejected.
  counterSystem_->StopTimeCounter();
  switch (step) {
    case GameplayStep::Intro:
      gameDataStateController_->SetCurrentGameplayStep(GameplayStep::SelectFamily);
      return;
    case GameplayStep::Cutscene:
      gameDataStateController_->SetCurrentGameplayStep(GameplayStep::Running);
      // Comes after the step change because passing the level saves the records, and the saved
      // step must already be Running.
      levelDataController_->PassCurrentLevel(0);
      return;
    case GameplayStep::Running:
      gameDataStateController_->SetCurrentGameplayStep(GameplayStep::Cutscene);
      return;
    case GameplayStep::SelectFamily:
      gameDataStateController_->SetCurrentGameplayStep(GameplayStep::Running);
      return;
  }
  throw std::out_of_range(
      "Specified argument was out of the range of valid values. (Parameter 'step')");
}

}  // namespace game
