#pragma once

#include "game_screens/flow/states/current_phase_state.hpp"

namespace game_screens::flow {

// The current phase's first hybrid branch.
class HybridCutSceneState final
    : public CurrentPhaseState<HybridCutSceneState, CutSceneType::Selectable,
                               game::CutSceneOption::Hybrid> {
 public:
  using CurrentPhaseState::CurrentPhaseState;
};

}  // namespace game_screens::flow
