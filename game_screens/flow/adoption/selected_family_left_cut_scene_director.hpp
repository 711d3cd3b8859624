#pragma once

#include "game_screens/flow/adoption/loop_naming_bramblet_state.hpp"
#include "game_screens/flow/adoption/next_state_cut_scene_director.hpp"

namespace game_screens::flow {

// The left family's sequence: when it ends, naming loops.
class SelectedFamilyLeftCutSceneDirector final
    : public NextStateCutSceneDirector<LoopNamingBrambletState> {};

}  // namespace game_screens::flow
