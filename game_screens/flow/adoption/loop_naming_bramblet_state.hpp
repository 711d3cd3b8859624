#pragma once

#include "game_screens/adoption/naming_bramblet_screen_presenter.hpp"
#include "game_screens/flow/adoption/indoor_adopt_state.hpp"

namespace game_screens::flow {

// The naming sequence loops while the naming screen waits for the pet's name.
class LoopNamingBrambletState final : public IndoorAdoptState<LoopNamingBrambletState> {
 public:
  using IndoorAdoptState::IndoorAdoptState;

  void Enter() override {
    IndoorAdoptState::Enter();
    screenManager->OpenScreen<adoption::NamingBrambletScreenPresenter>().Forget();
  }
};

}  // namespace game_screens::flow
