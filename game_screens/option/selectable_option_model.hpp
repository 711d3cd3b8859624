#pragma once

#include <functional>

#include "game_screens/flow/cutscene/cut_scene_config.hpp"

namespace game_screens::option {

// One option of the choice: the branch's config, its rank among the phase's branches of its kind
// and what taking it runs first (the screen closes).
struct SelectableOptionModel {
  int CutsceneIndex = 0;
  flow::CutSceneConfig CutSceneConfig;
  std::function<void()> OnSelectOption;
};

}  // namespace game_screens::option
