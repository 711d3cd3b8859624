#pragma once

namespace platform::device {

// The haptics package's presets, in its order; None plays nothing.
enum class HapticPreset {
  None = -1,
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
};

class IHaptics {
 public:
  virtual ~IHaptics() = default;
  // Whether the device can play haptic patterns.
  virtual bool IsSupported() const = 0;
  // Plays the preset on a device that supports haptics; None and unknown values play nothing.
  virtual void PlayPreset(HapticPreset preset) = 0;
};

}  // namespace platform::device
