/*
 * Passes a preset on to the device haptics after checking the player's setting and then the range.
 */
#include "metagame/feedback/tavex_vibration_service.hpp"

#include <stdexcept>
#include <utility>

namespace metagame {

TavexVibrationService::TavexVibrationService(std::shared_ptr<TavexSettingDataController> settings,
                                             std::shared_ptr<platform::device::IHaptics> haptics)
    : settings_(std::move(settings)), haptics_(std::move(haptics)) {}

void TavexVibrationService::PlayPresetType(VibrationPresetType type) {
  // Tested first, so with vibration off even an invalid value is ignored.
  if (!settings_->IsVibrationOn()) return;
  const int value = static_cast<int>(type);
  // An enum can hold a number cast from elsewhere, so both ends are checked.
  if (value < static_cast<int>(VibrationPresetType::None) ||
      value > static_cast<int>(VibrationPresetType::SoftImpact)) {
    throw std::out_of_range("vibrationPresetType");
  }
  if (type == VibrationPresetType::None) return;
  haptics_->PlayPreset(type);
}

}  // namespace metagame
