#pragma once

#include "game_screens/flow/states/current_phase_state.hpp"

namespace game_screens::flow {

// The current phase's first bad branch.
class BadCutSceneState final : public CurrentPhaseState<BadCutSceneState, CutSceneType::Selectable,
                                                        game::CutSceneOption::Bad> {
 public:
  using CurrentPhaseState::CurrentPhaseState;
};

}  // namespace game_screens::flow
