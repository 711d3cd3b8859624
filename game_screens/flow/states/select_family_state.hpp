/*
 * Switches the scene to the family choice and passes straight on to the indoor intro. The state
 * does both within Enter and waits for nothing, so it is current only for a moment.
 */
#pragma once

#include <memory>

#include "game_screens/flow/adoption/intro_select_family_state.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

// The adoption's second part: only the family context shows and the indoor intro begins.
class SelectFamilyState final : public metagame::NamedState<SelectFamilyState>,
                                public GameStateBase {
 public:
  using Dependencies = platform::di::Deps<NextGameStateHandler>;

  explicit SelectFamilyState(std::shared_ptr<NextGameStateHandler> nextGameStateHandler)
      : nextGameStateHandler_(std::move(nextGameStateHandler)) {}

  void Enter() override {
    // The fifth flag is the family context; the four false values turn off the adoption, running,
    // shop and decor roots. This comes before the transition so that the intro starts with its
    // context already showing.
    nextGameStateHandler_->SetActiveSubContext(false, false, false, false, true);
    GameStateMachine()->TransitionTo<IntroSelectFamilyState>();
  }
  void Exit() override {}

 private:
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
};

}  // namespace game_screens::flow
