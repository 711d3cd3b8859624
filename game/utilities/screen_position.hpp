#pragma once

namespace game {

// Where an overlay view is anchored on the overlay canvas.
enum class ScreenPosition { Top = 0, Down = 1, Left = 2, Right = 3, Center = 4, FullLayout = 5 };

}  // namespace game
