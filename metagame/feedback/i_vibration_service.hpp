#pragma once

#include "metagame/settings/vibration_preset_type.hpp"

namespace metagame {

// Plays a haptic preset when the player has vibration switched on.
class IVibrationService {
 public:
  virtual ~IVibrationService() = default;
  virtual void PlayPresetType(VibrationPresetType type) = 0;
};

}  // namespace metagame
