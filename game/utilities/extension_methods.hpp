#pragma once

#include "game/utilities/addressable_id_attribute.hpp"
#include "game/utilities/screen_position_attribute.hpp"
#include "platform/core/math.hpp"

namespace game {

class ExtensionMethods {
 public:
  ExtensionMethods() = delete;

  // A class without the attribute does not compile.
  template <HasAddressableId T>
  static constexpr AddressableIdAttribute GetAddressableId() {
    return T::AddressableId;
  }
  template <HasScreenPosition T>
  static constexpr ScreenPositionAttribute GetScreenPosition() {
    return T::ScreenPositionAnchor;
  }

  // The main camera's screen point of a world position, z 0; the position itself without a main
  // camera.
  static platform::Vector3 ToScreenPosition(platform::Vector3 worldPosition);
};

}  // namespace game
