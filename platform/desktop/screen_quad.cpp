/*
 * Widens a box from the first corner over the rest, so turned or mirrored quads still get a
 * non-negative width and height.
 */
#include "platform/desktop/screen_quad.hpp"

#include <algorithm>

namespace platform::desktop {

Rect ScreenQuad::Bounds() const {
  Vector2 lo = corners[0], hi = corners[0];
  for (const Vector2& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace platform::desktop
