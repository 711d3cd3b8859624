#pragma once

#include <memory>

#include "framework/audio/sound_setting.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_user_setting_data.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The player's switches: sound and music live in the audio settings record (the audio service
// follows them), vibration in TavexUserSettingData.
class TavexSettingDataController final : public ITavexControllerData {
 public:
  using Dependencies = platform::di::Deps<TavexUserSettingData, framework::SoundSetting>;
  using Interfaces = platform::di::Types<ITavexControllerData>;

  TavexSettingDataController(std::shared_ptr<TavexUserSettingData> data,
                             std::shared_ptr<framework::SoundSetting> soundSetting);

  bool IsSoundOn() const;
  bool IsMusicOn() const;
  bool IsVibrationOn() const { return data_->IsVibrationEnable; }
  // Off when on, else fully on (1, not the volume it had).
  void SetSoundOnOff();
  void SetMusicOnOff();
  void SetVibrationOnOff() { data_->IsVibrationEnable = !data_->IsVibrationEnable; }

 private:
  std::shared_ptr<TavexUserSettingData> data_;
  std::shared_ptr<framework::SoundSetting> soundSetting_;
};

}  // namespace metagame
