#pragma once

namespace game_screens::flow {

// What follows a phase's intro: the looping sequence behind the option screen, or a mini-game.
enum class NextActionType { Loop = 0, MiniGame = 1 };

}  // namespace game_screens::flow
