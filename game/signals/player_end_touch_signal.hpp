#pragma once

#include "platform/core/math.hpp"

namespace game {

// The first touch was lifted or cancelled.
struct PlayerEndTouchSignal {
  platform::Vector2 TouchPosition;
};

}  // namespace game
