/*
 * Brings the player from a level into a run behind the transition cover. The running context and
 * the pet are set up first, then the track is prepared, and only a successful preparation removes
 * the level, opens the screen and starts the run. Both outcomes lift the cover.
 */
#include "game_screens/flow/states/running_bramblet_state.hpp"

#include <exception>
#include <string>

#include "game_screens/running/running_bramblet_screen_presenter.hpp"

namespace game_screens::flow {

RunningBrambletState::RunningBrambletState(
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
    std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager,
    std::shared_ptr<transition::ITransitionManager> transitionManager,
    std::shared_ptr<LevelManager> levelManager,
    std::shared_ptr<screenflow::IScreenManager> screenManager)
    : logService_(std::move(logService)),
      nextGameStateHandler_(std::move(nextGameStateHandler)),
      runningBrambletMapManager_(std::move(runningBrambletMapManager)),
      transitionManager_(std::move(transitionManager)),
      levelManager_(std::move(levelManager)),
      screenManager_(std::move(screenManager)) {}

void RunningBrambletState::Enter() { EnterAsync().Forget(); }

platform::Task<> RunningBrambletState::EnterAsync() {
  // These three copies are kept alive by the coroutine's own frame during the wait. The level and
  // screen managers are still read through the state afterwards, so the state has to outlive the
  // preparation.
  const auto map = runningBrambletMapManager_;
  const auto transitions = transitionManager_;
  const auto log = logService_;
  nextGameStateHandler_->SetActiveSubContext(false, true, false, false, false);
  map->InitBrambletView();
  // Carrying the exception out of the handler lets the cover lift before it is thrown again.
  std::exception_ptr failure;
  try {
    co_await map->PrepareViewForRunning();
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    transitions->HideTransition().Forget();
    std::rethrow_exception(failure);  // reported on the console by Forget
  }
  std::string line = "xqrLog: Transition to ";
  line.append(StateClassName());
  log->LogWithColor(line);
  // Removed only now, so a failed preparation leaves the level in place.
  levelManager_->DestroyCurrentLevel();
  transitions->HideTransition().Forget();
  // Not awaited, so the run starts without waiting for the screen, unlike in StartRunningState.
  screenManager_->OpenScreen<running::RunningBrambletScreenPresenter>().Forget();
  map->StartRunning();
}

}  // namespace game_screens::flow
