#pragma once

#include "game_screens/flow/states/evaluate_state_machine.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

// Play on the home screen: the saved step picks what comes next.
class EvaluateNextGameState final : public metagame::NamedState<EvaluateNextGameState>,
                                    public GameStateBase {
 public:
  using Dependencies = platform::di::Deps<>;
  void Enter() override { EvaluateStateMachine::EvaluateState(); }
  void Exit() override {}
};

}  // namespace game_screens::flow
