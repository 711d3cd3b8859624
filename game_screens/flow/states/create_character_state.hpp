/*
 * Entering this state prepares the scene and passes straight on: it switches the visible
 * sub-contexts, then moves the machine to IntroAdoptState from inside its own Enter. It therefore
 * waits for nothing and keeps no progress of its own.
 */
#pragma once

#include <memory>

#include "framework/signals/signal_bus.hpp"
#include "game_screens/flow/adoption/intro_adopt_state.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

// The adoption's first part: only the adoption context shows and the outdoor intro begins.
class CreateCharacterState final : public metagame::NamedState<CreateCharacterState>,
                                   public GameStateBase {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, NextGameStateHandler>;

  CreateCharacterState(std::shared_ptr<framework::SignalBus> signalBus,
                       std::shared_ptr<NextGameStateHandler> nextGameStateHandler)
      : signalBus_(std::move(signalBus)), nextGameStateHandler_(std::move(nextGameStateHandler)) {}

  void Enter() override {
    // Only the first of the five flags is true here, while GameHomeState sets only the second. The
    // switch comes before the transition so that IntroAdoptState enters with its context already
    // chosen.
    nextGameStateHandler_->SetActiveSubContext(true, false, false, false, false);
    GameStateMachine()->TransitionTo<IntroAdoptState>();
  }
  void Exit() override {}

 private:
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
};

}  // namespace game_screens::flow
