#pragma once

namespace game {

// Where the player is in the game's cycle: the adoption's two parts, then cutscene levels and
// running events in turn.
enum class GameplayStep { Intro = 0, Cutscene = 1, Running = 2, SelectFamily = 3 };

}  // namespace game
