#pragma once

#include "game_screens/flow/adoption/loop_select_family_state.hpp"
#include "game_screens/flow/adoption/next_state_cut_scene_director.hpp"

namespace game_screens::flow {

// The indoor intro: when it ends, the family choice loops.
class IntroSelectFamilyCutSceneDirector final
    : public NextStateCutSceneDirector<LoopSelectFamilyState> {};

}  // namespace game_screens::flow
