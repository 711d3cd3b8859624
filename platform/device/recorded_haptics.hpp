/*
 * Records presets in call order while support is switched on, so callers can inspect what would
 * have been played.
 */
#pragma once

#include <vector>

#include "platform/device/haptics.hpp"

namespace platform::device {

// Haptics with no motor (the desktop, tests): keeps what was played.
class RecordedHaptics final : public IHaptics {
 public:
  explicit RecordedHaptics(bool supported = false) : supported_(supported) {}

  bool IsSupported() const override { return supported_; }
  void PlayPreset(HapticPreset preset) override {
    const int value = static_cast<int>(preset);
    // The range test drops None (-1) and casts such as 9, leaving 0 to 8.
    if (supported_ && value >= 0 && value <= static_cast<int>(HapticPreset::SoftImpact)) {
      played_.push_back(preset);
    }
  }

  // Affects later calls only; what was already recorded stays.
  void SetSupported(bool supported) { supported_ = supported; }
  const std::vector<HapticPreset>& Played() const { return played_; }

 private:
  bool supported_;
  std::vector<HapticPreset> played_;
};

}  // namespace platform::device
