/*
 * Rebuilds the home and then reveals it: the old level goes, the second sub-context is switched on
 * and the pet's view is set up, all before the transition cover is lifted. The home screen is
 * opened only after the cover has gone.
 */
#include "game_screens/flow/states/game_home_state.hpp"

#include "game_screens/flow/states/open_home_screen.hpp"

namespace game_screens::flow {

GameHomeState::GameHomeState(std::shared_ptr<transition::ITransitionManager> transitionManager,
                             std::shared_ptr<screenflow::IScreenManager> screenManager,
                             std::shared_ptr<LevelManager> levelManager,
                             std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager,
                             std::shared_ptr<NextGameStateHandler> nextGameStateHandler)
    : transitionManager_(std::move(transitionManager)),
      screenManager_(std::move(screenManager)),
      levelManager_(std::move(levelManager)),
      runningBrambletMapManager_(std::move(runningBrambletMapManager)),
      nextGameStateHandler_(std::move(nextGameStateHandler)) {}

void GameHomeState::Enter() { EnterAsync().Forget(); }

platform::Task<> GameHomeState::EnterAsync() {
  // Local copies keep the services used after the wait alive in the coroutine, so the code after
  // co_await reads no member of the state.
  const auto levelManager = levelManager_;
  levelManager->DestroyCurrentLevel();
  nextGameStateHandler_->SetActiveSubContext(false, true, false, false, false);
  runningBrambletMapManager_->InitBrambletView();
  const auto screenManager = screenManager_;
  co_await transitionManager_->HideTransition();
  co_await OpenHomeScreen(screenManager, levelManager);
}

}  // namespace game_screens::flow
