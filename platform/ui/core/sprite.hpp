#pragma once

#include <string>

#include "platform/core/math.hpp"

namespace platform::ui {

// A picture an image shows: its name (which the game compares and shows as an id), the texture
// the front end draws it from (the image file of a catalogue sprite, else a key or file as a
// prefab writes it), its size in pixels and its pivot (0..1 of the size, from the lower left).
struct Sprite {
  std::string name;
  std::string texture;
  Vector2 size;
  Vector2 pivot{0.5f, 0.5f};
};

}  // namespace platform::ui
