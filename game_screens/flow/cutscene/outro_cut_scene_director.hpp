#pragma once

#include "game_screens/flow/cutscene/normal_cut_scene_director.hpp"

namespace game_screens::flow {

// The level's closing sequence: when it ends, the level-complete screen opens.
class OutroCutSceneDirector final : public NormalCutSceneDirector {
 protected:
  void TransitionNextState() override;
};

}  // namespace game_screens::flow
