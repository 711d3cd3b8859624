/*
 * Fired before Enter runs, with a non-owning pointer to the new state.
 */
#pragma once

#include "metagame/state_machine/i_state.hpp"

namespace metagame {

struct OnStateEnterSignal {
  OnStateEnterSignal() = default;
  explicit OnStateEnterSignal(IState* state) : State(state) {}

  IState* State = nullptr;
};

}  // namespace metagame
