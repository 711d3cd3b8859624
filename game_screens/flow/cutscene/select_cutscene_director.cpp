#include "game_screens/flow/cutscene/select_cutscene_director.hpp"

namespace game_screens::flow {

void SelectCutsceneDirector::TransitionNextState() { OpenLevelComplete().Forget(); }

// The branch's kind is the level's result; the level-complete screen opens here once it exists.
platform::Task<> SelectCutsceneDirector::OpenLevelComplete() {
  if (levelResult) levelResult->CutSceneOption = cutSceneConfig.option;
  co_return;
}

}  // namespace game_screens::flow
