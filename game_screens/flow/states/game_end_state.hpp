/*
 * A resting state: entering and leaving it do nothing, so it starts no transition of its own.
 */
#pragma once

#include "game_screens/flow/states/game_state_base.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

class GameEndState final : public metagame::NamedState<GameEndState>, public GameStateBase {
 public:
  using Dependencies = platform::di::Deps<>;
  void Enter() override {}
  void Exit() override {}
};

}  // namespace game_screens::flow
