#pragma once

#include "game_screens/flow/adoption/indoor_adopt_state.hpp"

namespace game_screens::flow {

// Plays the family intro again (nothing enters it).
class SelectedFamilyState final : public IndoorAdoptState<SelectedFamilyState> {
 public:
  using IndoorAdoptState::IndoorAdoptState;
};

}  // namespace game_screens::flow
