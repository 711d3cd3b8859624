#pragma once

#include "game_screens/flow/states/current_phase_state.hpp"

namespace game_screens::flow {

// The current phase's intro.
class IntroCutSceneState final : public CurrentPhaseState<IntroCutSceneState, CutSceneType::Intro,
                                                          game::CutSceneOption::None> {
 public:
  using CurrentPhaseState::CurrentPhaseState;
};

}  // namespace game_screens::flow
