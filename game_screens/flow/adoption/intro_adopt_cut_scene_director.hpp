#pragma once

#include "game_screens/flow/adoption/loop_select_characteristic_state.hpp"
#include "game_screens/flow/adoption/next_state_cut_scene_director.hpp"

namespace game_screens::flow {

// The outdoor intro: when it ends, the characteristic choice loops.
class IntroAdoptCutSceneDirector final
    : public NextStateCutSceneDirector<LoopSelectCharacteristicState> {};

}  // namespace game_screens::flow
