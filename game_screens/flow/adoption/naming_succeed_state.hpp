/*
 * Extends the shared indoor entry with a change of the gameplay step, for which it takes one more
 * dependency than its base needs.
 */
#pragma once

#include <memory>

#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/adoption/indoor_adopt_state.hpp"

namespace game_screens::flow {

// The named pet's sequence; the step becomes Cutscene (its director then moves it on to
// Running).
class NamingSucceedState final : public IndoorAdoptState<NamingSucceedState> {
 public:
  using Dependencies = platform::di::Deps<screenflow::IScreenManager, framework::ILogService,
                                          LevelinitScreenView, game::GameDataStateController>;

  // The parameters stand in the same order as Dependencies; the first three go on to the base and
  // the data controller stays here.
  NamingSucceedState(std::shared_ptr<screenflow::IScreenManager> screenManager,
                     std::shared_ptr<framework::ILogService> logService,
                     std::shared_ptr<flow::LevelinitScreenView> levelinitScreenView,
                     std::shared_ptr<game::GameDataStateController> gameDataStateController)
      : IndoorAdoptState(std::move(screenManager), std::move(logService),
                         std::move(levelinitScreenView)),
        gameDataStateController_(std::move(gameDataStateController)) {}

  void Enter() override {
    IndoorAdoptState::Enter();
    // The step changes only after the base entry has returned.
    // NamingSucceedCutSceneDirector::GoHome later reports SelectFamily, not Cutscene, as the step
    // passed.
    gameDataStateController_->SetCurrentGameplayStep(game::GameplayStep::Cutscene);
  }

 private:
  std::shared_ptr<game::GameDataStateController> gameDataStateController_;
};

}  // namespace game_screens::flow
