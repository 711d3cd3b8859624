/*
 * Waits for the track to be prepared, then moves to StartRunningState. If the preparation throws,
 * the transition is never requested.
 */
#include "game_screens/flow/states/prepare_view_running_state.hpp"

#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/start_running_state.hpp"

namespace game_screens::flow {

platform::Task<> PrepareViewRunningState::EnterAsync() {
  co_await runningBrambletMapManager_->PrepareViewForRunning();
  GameStateMachine()->TransitionTo<StartRunningState>();
}

}  // namespace game_screens::flow
