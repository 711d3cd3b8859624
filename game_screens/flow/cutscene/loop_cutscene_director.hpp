#pragma once

#include "game_screens/flow/cutscene/cutscene_director.hpp"

namespace game_screens::flow {

// A sequence that wraps around at its end and never stops by itself.
class LoopCutsceneDirector final : public CutsceneDirector {
 protected:
  void ConfigureSequence(platform::media::Director& director) override {
    director.SetWrapMode(platform::media::DirectorWrapMode::Loop);
  }
};

}  // namespace game_screens::flow
