#pragma once

#include <string>

#include "platform/engine/game_object.hpp"
#include "platform/engine/transform.hpp"

namespace framework {

class ExtensionMethod {
 public:
  ExtensionMethod() = delete;

  // The names from the root of the object's hierarchy down to it, joined by "/" as they are
  // (a "/" inside a name is not escaped).
  static std::string Path(const platform::GameObject& gameObject) {
    return GetPath(gameObject.GetTransform());
  }
  static std::string GetPath(const platform::Transform& current) { return current.Path(); }
};

}  // namespace framework
