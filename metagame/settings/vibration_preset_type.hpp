#pragma once

#include "platform/device/haptics.hpp"

namespace metagame {

// The haptic presets of the feature settings are the haptics package's own, number for number
// (Selection 0 ... SoftImpact 8, None -1).
using VibrationPresetType = platform::device::HapticPreset;

}  // namespace metagame
