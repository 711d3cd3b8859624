/*
 * Helpers that write a state's transition to the log and pass a sequence request to the view of
 * the level now spawned.
 */
#include "game_screens/flow/states/cutscene_state_base.hpp"

#include <string>

namespace game_screens::flow {

void CutsceneStateBase::LogTransition(framework::ILogService& log, std::string_view stateName) {
  log.LogWithColor("xqrLog Transition to " + std::string(stateName));
}

void CutsceneStateBase::Play(LevelManager& levelManager, CutSceneType type, int optionIndex,
                             int phase, game::CutSceneOption option) {
  // The view is fetched per call, so a replaced level is picked up.
  if (LevelCutsceneView* view = levelManager.CurrentCutsceneView()) {
    view->PlayCutScene(type, optionIndex, phase, option);
  }
}

}  // namespace game_screens::flow
