#pragma once

#include "game_screens/flow/adoption/indoor_adopt_state.hpp"

namespace game_screens::flow {

// The indoor part's plain state (nothing enters it).
class BaseSelectFamilyState final : public IndoorAdoptState<BaseSelectFamilyState> {
 public:
  using IndoorAdoptState::IndoorAdoptState;
};

}  // namespace game_screens::flow
