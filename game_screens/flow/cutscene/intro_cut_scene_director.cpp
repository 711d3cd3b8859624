/*
 * Hands the two configured values to EvaluateNextActionState, so what follows the intro is decided
 * there.
 */
#include "game_screens/flow/cutscene/intro_cut_scene_director.hpp"

#include "game_screens/flow/states/evaluate_next_action_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"

namespace game_screens::flow {

void IntroCutSceneDirector::TransitionNextState() {
  // Without a machine the intro ends and nothing follows.
  if (!gameStateMachine) return;
  gameStateMachine->TransitionTo<EvaluateNextActionState>(
      EvaluateNextActionModel{type, miniGameType});
}

}  // namespace game_screens::flow
