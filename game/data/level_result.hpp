#pragma once

#include "game/data/cut_scene_option.hpp"
#include "platform/di/deps.hpp"

namespace game {

// The outcome of the level being played, read by the level-complete screen; kept for the main
// scene's life and overwritten by each level.
class LevelResult {
 public:
  using Dependencies = platform::di::Deps<>;

  game::CutSceneOption CutSceneOption = game::CutSceneOption::None;
};

}  // namespace game
