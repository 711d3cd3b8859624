#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game/data/cut_scene_option.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/cutscene/cut_scene_type.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "metagame/state_machine/i_state.hpp"

namespace game_screens::flow {

// What the states inside a level share: they play a sequence of the spawned level.
class CutsceneStateBase : public GameStateBase {
 protected:
  // "xqrLog Transition to " + the state's name.
  static void LogTransition(framework::ILogService& log, std::string_view stateName);
  // A sequence of the spawned level (see LevelCutsceneView::PlayCutScene); no level, nothing.
  static void Play(LevelManager& levelManager, CutSceneType type, int optionIndex, int phase,
                   game::CutSceneOption option);
};

}  // namespace game_screens::flow
