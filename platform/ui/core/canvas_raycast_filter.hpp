#pragma once

#include "platform/core/math.hpp"

namespace platform::ui {

// A component that can stop pointer hits on the graphics below it (canvas groups, masks).
class ICanvasRaycastFilter {
 public:
  virtual ~ICanvasRaycastFilter() = default;
  // `screenPoint` in pixels from the screen's lower left corner.
  virtual bool IsRaycastLocationValid(Vector2 screenPoint) const = 0;
};

}  // namespace platform::ui
