/*
 * Spawns the current level and then asks the machine for the intro state. The order matters,
 * because the intro needs a spawned level to play in.
 */
#include "game_screens/flow/states/pre_cut_scene_state.hpp"

#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/intro_cut_scene_state.hpp"

namespace game_screens::flow {

void PreCutSceneState::Enter() { EnterAsync().Forget(); }

platform::Task<> PreCutSceneState::EnterAsync() {
  co_await levelManager_->SpawnCurrentLevel();  // completes at once
  GameStateMachine()->TransitionTo<IntroCutSceneState>();
}

}  // namespace game_screens::flow
