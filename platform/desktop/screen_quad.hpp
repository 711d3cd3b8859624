#pragma once

#include <array>

#include "platform/core/math.hpp"

namespace platform::desktop {

// Four corners on the screen, in pixels from its lower left corner, in the order a rectangle's
// world corners come: lower left, upper left, upper right, lower right.
struct ScreenQuad {
  std::array<Vector2, 4> corners;

  // The smallest screen rectangle holding the corners.
  Rect Bounds() const;
};

// Where a rectangle of local space lands on the screen under an affine map: `origin` is the local
// (0, 0), `xAxis` and `yAxis` the local unit steps.
struct ScreenMap {
  Vector2 origin;
  Vector2 xAxis{1, 0};
  Vector2 yAxis{0, 1};

  Vector2 Apply(Vector2 local) const { return origin + xAxis * local.x + yAxis * local.y; }
  ScreenQuad Apply(const Rect& local) const {
    return {{Apply({local.xMin(), local.yMin()}), Apply({local.xMin(), local.yMax()}),
             Apply({local.xMax(), local.yMax()}), Apply({local.xMax(), local.yMin()})}};
  }
};

}  // namespace platform::desktop
