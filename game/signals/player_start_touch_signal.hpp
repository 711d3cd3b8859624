#pragma once

#include "platform/core/math.hpp"

namespace game {

// The first touch began.
struct PlayerStartTouchSignal {
  // Screen position in pixels.
  platform::Vector2 TouchPosition;
};

}  // namespace game
