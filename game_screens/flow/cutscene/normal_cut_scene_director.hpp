#pragma once

#include "game_screens/flow/cutscene/cutscene_director.hpp"

namespace game_screens::flow {

// A sequence that stops at its end and does not start by itself.
class NormalCutSceneDirector : public CutsceneDirector {
 protected:
  void ConfigureSequence(platform::media::Director& director) override {
    director.SetWrapMode(platform::media::DirectorWrapMode::None);
    director.SetPlayOnAwake(false);
  }
};

}  // namespace game_screens::flow
