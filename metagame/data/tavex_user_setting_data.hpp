/*
 * Keeps the vibration and flashlight switches, both on for a new player, and names the controller
 * that must be resolved before stored values replace them.
 */
#pragma once

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexSettingDataController;

// The player's switches beside the volumes (those are framework::SoundSetting).
class TavexUserSettingData final : public framework::ILocalData, public ITavexLocalData {
 public:
  bool IsVibrationEnable = true;
  bool IsFlashLightEnable = true;

  // Nothing to set up, as the member initializers already give a new player's values.
  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexSettingDataController>();
  }
};
REFLECT(TavexUserSettingData, IsVibrationEnable, IsFlashLightEnable);

}  // namespace metagame
