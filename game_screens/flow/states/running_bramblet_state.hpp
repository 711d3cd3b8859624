#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/transition/i_transition_manager.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// A running event: the running context shows, the level is removed and the cover lifts (the
// track itself and its screen start here once they exist).
class RunningBrambletState final : public metagame::NamedState<RunningBrambletState>,
                                   public GameStateBase {
 public:
  using Dependencies =
      platform::di::Deps<framework::ILogService, NextGameStateHandler,
                         transition::ITransitionManager, LevelManager, screenflow::IScreenManager>;

  RunningBrambletState(std::shared_ptr<framework::ILogService> logService,
                       std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                       std::shared_ptr<transition::ITransitionManager> transitionManager,
                       std::shared_ptr<LevelManager> levelManager,
                       std::shared_ptr<screenflow::IScreenManager> screenManager)
      : logService_(std::move(logService)),
        nextGameStateHandler_(std::move(nextGameStateHandler)),
        transitionManager_(std::move(transitionManager)),
        levelManager_(std::move(levelManager)),
        screenManager_(std::move(screenManager)) {}

  void Enter() override {
    nextGameStateHandler_->SetActiveSubContext(false, true, false, false, false);
    logService_->LogWithColor("xqrLog: Transition to RunningBrambletState");
    levelManager_->DestroyCurrentLevel();
    transitionManager_->HideTransition().Forget();
  }
  void Exit() override {}

 private:
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<transition::ITransitionManager> transitionManager_;
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
};

}  // namespace game_screens::flow
