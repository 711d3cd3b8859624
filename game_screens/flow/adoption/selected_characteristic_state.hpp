#pragma once

#include "game_screens/flow/adoption/base_adopt_state.hpp"

namespace game_screens::flow {

// The pet shows the characteristic the player chose.
class SelectedCharacteristicState final : public BaseAdoptState<SelectedCharacteristicState> {
 public:
  using BaseAdoptState::BaseAdoptState;
};

}  // namespace game_screens::flow
