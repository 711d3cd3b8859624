#pragma once

#include <string>

#include "platform/core/color.hpp"

namespace platform {

// A material as the game uses one: loaded by key from the catalogue and put on a renderer, which
// then shows its main colour. Its name is its catalogue key.
struct Material {
  std::string Name;
  Color MainColor{1, 1, 1, 1};
};

}  // namespace platform
