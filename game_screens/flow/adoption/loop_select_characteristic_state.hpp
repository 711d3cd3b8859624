#pragma once

#include "game_screens/adoption/select_characteristic_screen_presenter.hpp"
#include "game_screens/flow/adoption/base_adopt_state.hpp"

namespace game_screens::flow {

// The outdoor sequence loops while the characteristic screen waits for the player's choice.
class LoopSelectCharacteristicState final : public BaseAdoptState<LoopSelectCharacteristicState> {
 public:
  using BaseAdoptState::BaseAdoptState;

  void Enter() override {
    BaseAdoptState::Enter();
    screenManager->OpenScreen<adoption::SelectCharacteristicScreenPresenter>().Forget();
  }
};

}  // namespace game_screens::flow
