#pragma once

#include "game_screens/flow/adoption/indoor_adopt_state.hpp"

namespace game_screens::flow {

// The left family's sequence (nothing enters it: the left family goes straight to naming).
class SelectedFamilyLeftState final : public IndoorAdoptState<SelectedFamilyLeftState> {
 public:
  using IndoorAdoptState::IndoorAdoptState;
};

}  // namespace game_screens::flow
