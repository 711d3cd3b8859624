#pragma once

namespace game_screens::flow {

// Which sequence of a cutscene phase plays.
enum class CutSceneType { Intro = 0, Loop = 1, Selectable = 2, Outro = 3 };

}  // namespace game_screens::flow
