#pragma once

#include <concepts>

#include "game/utilities/screen_position.hpp"

namespace game {

// The anchor of an overlay presenter's view, as the class's static member
//   static constexpr game::ScreenPositionAttribute ScreenPositionAnchor{ScreenPosition::Top};
struct ScreenPositionAttribute {
  ScreenPosition Position;
};

template <class T>
concept HasScreenPosition = requires {
  { T::ScreenPositionAnchor } -> std::convertible_to<ScreenPositionAttribute>;
};

}  // namespace game
