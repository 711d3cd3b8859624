#pragma once

namespace game {

// The kind of a cutscene branch, and the outcome of a level.
enum class CutSceneOption { None = 0, Good = 1, Bad = 2, Hybrid = 3 };

}  // namespace game
