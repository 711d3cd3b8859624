#pragma once

#include <memory>
#include <string>

namespace platform::ui {

// A UI font with fixed metrics: every character advances by `advance` times the font size and a
// line is `lineHeight` times the font size high, so text measures the same on every machine and
// in tests (the desktop front end draws with a real typeface inside these boxes).
struct Font {
  std::string name = "Default";
  float advance = 0.5f;
  float lineHeight = 1.2f;

  // The font a label uses until it is given another.
  static std::shared_ptr<const Font> Default();
};

}  // namespace platform::ui
