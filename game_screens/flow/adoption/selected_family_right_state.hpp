#pragma once

#include "game_screens/flow/adoption/indoor_adopt_state.hpp"

namespace game_screens::flow {

// The right family's sequence, before naming.
class SelectedFamilyRightState final : public IndoorAdoptState<SelectedFamilyRightState> {
 public:
  using IndoorAdoptState::IndoorAdoptState;
};

}  // namespace game_screens::flow
