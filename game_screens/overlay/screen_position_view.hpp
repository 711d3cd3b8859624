#pragma once

#include "game/utilities/screen_position.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"

namespace game_screens::overlay {

// An anchor rectangle of the overlay canvas, named by the screen position it stands for.
class ScreenPositionView : public platform::Component {
 public:
  game::ScreenPosition Position() const noexcept { return position; }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<ScreenPositionView>);
  game::ScreenPosition position = game::ScreenPosition::Center;
};
REFLECT(ScreenPositionView, position);

}  // namespace game_screens::overlay
