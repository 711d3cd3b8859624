#pragma once

#include <string>

#include "game/data/cut_scene_option.hpp"
#include "platform/core/reflect.hpp"

namespace game_screens::flow {

// An option branch: its kind, the text on its button and whether a rewarded ad comes first.
struct CutSceneConfig {
  game::CutSceneOption option = game::CutSceneOption::None;
  std::string optionDetail;
  bool watchAds = false;
};
REFLECT(CutSceneConfig, option, optionDetail, watchAds);

}  // namespace game_screens::flow
