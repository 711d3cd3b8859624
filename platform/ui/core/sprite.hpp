#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace platform::ui {

// A picture an image shows: its name (which the game compares and shows as an id), the texture
// the front end draws it from (an asset key or file) and its size in pixels.
struct Sprite {
  std::string name;
  std::string texture;
  Vector2 size;
};

}  // namespace platform::ui
