#pragma once

#include "game_screens/flow/cutscene/normal_cut_scene_director.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"

namespace game_screens::flow {

// An adoption sequence that, when it ends, enters the state Next.
template <class Next>
class NextStateCutSceneDirector : public NormalCutSceneDirector {
 protected:
  void TransitionNextState() override {
    if (gameStateMachine) gameStateMachine->TransitionTo<Next>();
  }
};

}  // namespace game_screens::flow
