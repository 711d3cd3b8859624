#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace platform::media {

// One axis of a camera rig: its value and what turns it. With an input axis name the input
// value is read from that named axis each frame (this input layer has none, so it reads 0);
// with none, the input value set by code stays and keeps turning the axis.
struct AxisState {
  float Value = 0;
  // How far a full input turns the value per second.
  float MaxSpeed = 300;
  std::string InputAxisName = "Mouse X";
  float InputAxisValue = 0;
};

REFLECT(AxisState, Value, MaxSpeed, InputAxisName, InputAxisValue);

}  // namespace platform::media
