#pragma once

#include "platform/core/math.hpp"

namespace game {

// The first touch is held, moving or still.
struct PlayerTouchSignal {
  platform::Vector2 TouchPosition;
};

}  // namespace game
