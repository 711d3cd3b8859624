#pragma once

#include "game_screens/adoption/select_family_screen_presenter.hpp"
#include "game_screens/flow/adoption/indoor_adopt_state.hpp"

namespace game_screens::flow {

// The indoor sequence loops while the family screen waits for the player's choice.
class LoopSelectFamilyState final : public IndoorAdoptState<LoopSelectFamilyState> {
 public:
  using IndoorAdoptState::IndoorAdoptState;

  void Enter() override {
    IndoorAdoptState::Enter();
    screenManager->OpenScreen<adoption::SelectFamilyScreenPresenter>().Forget();
  }
};

}  // namespace game_screens::flow
