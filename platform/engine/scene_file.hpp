#pragma once

#include <string>

#include "platform/core/json.hpp"

namespace platform {

// A scene file of the keyed catalogue, read and parsed: what a scene handle holds until its scene
// is activated and built.
struct SceneFile {
  std::string File;  // as the catalogue's index writes it
  Json Content;
};

}  // namespace platform
