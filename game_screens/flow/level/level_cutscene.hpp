/*
 * Groups the directors that LevelCutsceneView can play within one phase of a level.
 */
#pragma once

#include <vector>

#include "game_screens/flow/cutscene/intro_cut_scene_director.hpp"
#include "game_screens/flow/cutscene/loop_cutscene_director.hpp"
#include "game_screens/flow/cutscene/normal_cut_scene_director.hpp"
#include "game_screens/flow/cutscene/select_cutscene_director.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// The sequences of one cutscene phase of a level.
struct LevelCutscene {
  // Each of these may be empty: asking to play an empty one throws, and stopping it does nothing.
  platform::Ref<IntroCutSceneDirector> introCutSceneDirector;
  platform::Ref<LoopCutsceneDirector> loopCutsceneDirector;
  platform::Ref<NormalCutSceneDirector> outroCutsceneDirector;
  // Mixes the branches of all option kinds; a branch's index counts only those of its own kind, in
  // this order.
  std::vector<platform::Ref<SelectCutsceneDirector>> selectableCutsceneList;
};
REFLECT(LevelCutscene, introCutSceneDirector, loopCutsceneDirector, outroCutsceneDirector,
        selectableCutsceneList);

}  // namespace game_screens::flow
