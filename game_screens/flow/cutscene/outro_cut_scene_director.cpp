#include "game_screens/flow/cutscene/outro_cut_scene_director.hpp"

#include "game_screens/level_complete/level_complete_screen_presenter.hpp"

namespace game_screens::flow {

// The level's result stays as the mini-game left it.
void OutroCutSceneDirector::TransitionNextState() {
  if (screenManager)
    screenManager->OpenScreen<level_complete::LevelCompleteScreenPresenter>().Forget();
}

}  // namespace game_screens::flow
