#pragma once

#include "platform/core/reflect.hpp"

namespace platform::ui {

// Padding inside a rectangle, in its units.
struct RectOffset {
  int left = 0;
  int right = 0;
  int top = 0;
  int bottom = 0;

  int Horizontal() const noexcept { return left + right; }
  int Vertical() const noexcept { return top + bottom; }
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

REFLECT(RectOffset, left, right, top, bottom);

}  // namespace platform::ui
