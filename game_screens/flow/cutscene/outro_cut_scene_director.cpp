#include "game_screens/flow/cutscene/outro_cut_scene_director.hpp"

namespace game_screens::flow {

// The level-complete screen opens here once it exists; the level's result stays as it is.
void OutroCutSceneDirector::TransitionNextState() {}

}  // namespace game_screens::flow
