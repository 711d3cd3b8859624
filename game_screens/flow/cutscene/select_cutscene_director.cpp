#include "game_screens/flow/cutscene/select_cutscene_director.hpp"

#include "game_screens/level_complete/level_complete_screen_presenter.hpp"

namespace game_screens::flow {

void SelectCutsceneDirector::TransitionNextState() { OpenLevelComplete().Forget(); }

// The branch's kind is the level's result, which the level-complete screen shows.
platform::Task<> SelectCutsceneDirector::OpenLevelComplete() {
  const auto screens = screenManager;
  if (levelResult) levelResult->CutSceneOption = cutSceneConfig.option;
  if (screens) co_await screens->OpenScreen<level_complete::LevelCompleteScreenPresenter>();
}

}  // namespace game_screens::flow
