#pragma once

namespace game_screens::flow {

// Which of the phase's good branches plays.
struct GoodCutSceneModel {
  int CutSceneIndex = 0;
};

}  // namespace game_screens::flow
