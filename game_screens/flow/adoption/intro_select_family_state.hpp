#pragma once

#include "game_screens/flow/adoption/indoor_adopt_state.hpp"

namespace game_screens::flow {

// Indoors the family that adopts the pet comes in.
class IntroSelectFamilyState final : public IndoorAdoptState<IntroSelectFamilyState> {
 public:
  using IndoorAdoptState::IndoorAdoptState;
};

}  // namespace game_screens::flow
