#pragma once

#include <functional>

#include "platform/engine/component.hpp"
#include "platform/engine/transform.hpp"

namespace game_screens::running {

// Makes a transparent button stretched over a popup's area whose press runs the given action.
class InvisibleBackground : public platform::Component {
 public:
  static constexpr const char* InvisibleBgName = "InvisibleBG";

  // One background per parent: a later call reuses the one made before, with the new action.
  void SetupInvisibleBg(platform::Transform& parent, std::function<void()> closeAction);
};

}  // namespace game_screens::running
