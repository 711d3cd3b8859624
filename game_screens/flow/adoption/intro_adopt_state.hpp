#pragma once

#include "game_screens/flow/adoption/base_adopt_state.hpp"

namespace game_screens::flow {

// The adoption begins outdoors: the player meets the pet.
class IntroAdoptState final : public BaseAdoptState<IntroAdoptState> {
 public:
  using BaseAdoptState::BaseAdoptState;
};

}  // namespace game_screens::flow
