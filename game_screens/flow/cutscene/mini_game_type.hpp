/*
 * Names the mini-game an intro can lead to, or None.
 */
#pragma once

namespace game_screens::flow {

enum class MiniGameType { None = 0, DropBrambleta = 1, CatchAnt = 2, TinderSwiping = 3 };

}  // namespace game_screens::flow
