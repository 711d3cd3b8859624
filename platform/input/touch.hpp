#pragma once

#include "platform/core/math.hpp"

namespace platform::input {

// Where a touch is in its life during the current frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen, as seen in the current frame. Positions are screen pixels from the
// lower left corner.
struct Touch {
  int fingerId = 0;
  Vector2 position;
  // The move since the previous frame.
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform::input
