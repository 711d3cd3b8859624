/*
 * Reads and flips the sound and music switches. On or off is derived from the volume itself, so
 * there is no separate flag to keep in step.
 */
#include "metagame/controllers/tavex_setting_data_controller.hpp"

#include <utility>

namespace metagame {

TavexSettingDataController::TavexSettingDataController(
    std::shared_ptr<TavexUserSettingData> data,
    std::shared_ptr<framework::SoundSetting> soundSetting)
    : data_(std::move(data)), soundSetting_(std::move(soundSetting)) {}

bool TavexSettingDataController::IsSoundOn() const { return soundSetting_->SoundValue.Value() > 0; }

bool TavexSettingDataController::IsMusicOn() const { return soundSetting_->MusicValue.Value() > 0; }

void TavexSettingDataController::SetSoundOnOff() {
  // Any volume above 0 counts as on: 0.4 becomes 0, and the next call gives 1.
  soundSetting_->SoundValue.SetValue(IsSoundOn() ? 0.0f : 1.0f);
}

void TavexSettingDataController::SetMusicOnOff() {
  soundSetting_->MusicValue.SetValue(IsMusicOn() ? 0.0f : 1.0f);
}

}  // namespace metagame
