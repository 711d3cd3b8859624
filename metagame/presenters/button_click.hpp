#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "services/analytics/i_event.hpp"

namespace metagame {

// A button of a template screen was clicked: the screen ("1.MainScene/HomeScreenView") and the
// button object's name.
struct ButtonClick final : services::Event<ButtonClick> {
  ButtonClick() = default;
  ButtonClick(std::string screenName, std::string buttonName)
      : screen_name(std::move(screenName)), name(std::move(buttonName)) {}

  std::string screen_name;
  std::string name;
};
REFLECT(ButtonClick, screen_name, name);

}  // namespace metagame
