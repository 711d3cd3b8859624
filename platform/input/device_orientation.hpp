#pragma once

#include <string_view>

namespace platform::input {

// How the device is held.
enum class DeviceOrientation {
  Unknown,
  Portrait,
  PortraitUpsideDown,
  LandscapeLeft,
  LandscapeRight,
  FaceUp,
  FaceDown
};

// How the screen is drawn.
enum class ScreenOrientation {
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  AutoRotation = 5
};

// The value's name as written in code ("LandscapeLeft").
std::string_view NameOf(DeviceOrientation orientation);
std::string_view NameOf(ScreenOrientation orientation);

}  // namespace platform::input
