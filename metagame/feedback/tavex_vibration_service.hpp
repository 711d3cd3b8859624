#pragma once

#include <memory>

#include "metagame/controllers/tavex_setting_data_controller.hpp"
#include "metagame/feedback/i_vibration_service.hpp"
#include "platform/device/haptics.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Haptics behind the player's vibration setting.
class TavexVibrationService final : public IVibrationService {
 public:
  using Dependencies = platform::di::Deps<TavexSettingDataController, platform::device::IHaptics>;
  using Interfaces = platform::di::Types<IVibrationService>;

  TavexVibrationService(std::shared_ptr<TavexSettingDataController> settings,
                        std::shared_ptr<platform::device::IHaptics> haptics);

  // With vibration on: the preset of the same number (None plays nothing); a value outside -1 to
  // 8 throws std::out_of_range("vibrationPresetType"). With vibration off: nothing.
  void PlayPresetType(VibrationPresetType type) override;

 private:
  std::shared_ptr<TavexSettingDataController> settings_;
  std::shared_ptr<platform::device::IHaptics> haptics_;
};

}  // namespace metagame
