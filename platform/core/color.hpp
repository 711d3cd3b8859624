#pragma once

namespace platform {

// A colour as the engine stores it: red, green, blue and alpha, each in 0..1.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace platform
