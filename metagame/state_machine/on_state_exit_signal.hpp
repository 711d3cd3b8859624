/*
 * Fired after Exit has run, with a non-owning pointer to the state left.
 */
#pragma once

#include "metagame/state_machine/i_state.hpp"

namespace metagame {

struct OnStateExitSignal {
  OnStateExitSignal() = default;
  explicit OnStateExitSignal(IState* state) : State(state) {}

  IState* State = nullptr;
};

}  // namespace metagame
