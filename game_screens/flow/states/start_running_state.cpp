/*
 * Puts the pet and the running screen back in place and sets the run going again. The level is
 * destroyed and the pet set up first, then the screen is awaited, so the run does not start before
 * the screen is open.
 */
#include "game_screens/flow/states/start_running_state.hpp"

#include "game_screens/running/running_bramblet_screen_presenter.hpp"

namespace game_screens::flow {

StartRunningState::StartRunningState(
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager,
    std::shared_ptr<LevelManager> levelManager)
    : logService_(std::move(logService)),
      screenManager_(std::move(screenManager)),
      runningBrambletMapManager_(std::move(runningBrambletMapManager)),
      levelManager_(std::move(levelManager)) {}

void StartRunningState::Enter() { EnterAsync().Forget(); }

platform::Task<> StartRunningState::EnterAsync() {
  // Only this copy is used after the wait, so the coroutine reads no field of the state once it
  // has resumed.
  const auto map = runningBrambletMapManager_;
  levelManager_->DestroyCurrentLevel();
  map->InitBrambletView();
  logService_->LogWithColor("xqrLog: Transition to StartRunningState");
  co_await screenManager_->OpenScreen<running::RunningBrambletScreenPresenter>();
  map->StartRunning();
}

}  // namespace game_screens::flow
