#pragma once

#include <cstdint>

namespace metagame {

// The haptic presets; None plays nothing.
enum class VibrationPresetType : std::int32_t {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = -1,
};

}  // namespace metagame
