#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game_screens/flow/settings/setting_popup_view.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "metagame/controllers/tavex_setting_data_controller.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/presenters/base_popup_presenter.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace game_screens::flow {

// The pet game's settings: each switch flips its setting at once (the audio follows the sound
// and music values); every opening shows the stored settings. Close goes through the exit
// interstitial. On the framework's popup base: its buttons get no template click sound.
class SettingPopupViewPresenter final : public screenflow::BasePopupPresenter<SettingPopupView> {
 public:
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"SettingPopupView"};
  using Dependencies =
      platform::di::Deps<framework::SignalBus, framework::ILogService,
                         metagame::TavexSettingDataController, metagame::TavexAdServiceWrapper>;

  SettingPopupViewPresenter(std::shared_ptr<framework::SignalBus> signalBus,
                            std::shared_ptr<framework::ILogService> logger,
                            std::shared_ptr<metagame::TavexSettingDataController> settingData,
                            std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper);

  platform::Task<> BindData() override;

 protected:
  void OnViewReady() override;

 private:
  void OnClickMusicButton() { settingData_->SetMusicOnOff(); }
  void OnClickSoundButton() { settingData_->SetSoundOnOff(); }
  void OnClickVibrationButton() { settingData_->SetVibrationOnOff(); }
  void CloseScreen();

  std::shared_ptr<metagame::TavexSettingDataController> settingData_;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper_;
};

}  // namespace game_screens::flow
