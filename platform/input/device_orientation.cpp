/*
 * Maps the two orientation enums to their names with plain switches. The views point at string
 * literals, so they stay valid for the whole run and need no owner.
 */
#include "platform/input/device_orientation.hpp"

namespace platform::input {

std::string_view NameOf(DeviceOrientation orientation) {
  switch (orientation) {
    case DeviceOrientation::Unknown:
      return "Unknown";
    case DeviceOrientation::Portrait:
      return "Portrait";
    case DeviceOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case DeviceOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case DeviceOrientation::LandscapeRight:
      return "LandscapeRight";
    case DeviceOrientation::FaceUp:
      return "FaceUp";
    case DeviceOrientation::FaceDown:
      return "FaceDown";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer.
  return "Unknown";
}

std::string_view NameOf(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::Portrait:
      return "Portrait";
    case ScreenOrientation::PortraitUpsideDown:
      return "PortraitUpsideDown";
    case ScreenOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case ScreenOrientation::LandscapeRight:
      return "LandscapeRight";
    case ScreenOrientation::AutoRotation:
      return "AutoRotation";
  }
  // This enum has no Unknown, so a value outside it reads as Portrait.
  return "Portrait";
}

}  // namespace platform::input
