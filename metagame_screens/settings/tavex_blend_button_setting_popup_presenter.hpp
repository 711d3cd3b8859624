/*
 * Declares the presenter that lets a player switch sound, music and vibration with sliding
 * toggles. BindData gives each toggle its starting state, and the click handlers pass later
 * changes to the settings controller.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/controllers/tavex_setting_data_controller.hpp"
#include "metagame_screens/settings/tavex_blend_button_setting_popup_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/presenters/base_popup_presenter.hpp"
#include "screenflow/views/popup_info_attribute.hpp"

namespace metagame_screens {

// Sound, music and vibration as sliding toggles, which restyle themselves when clicked; a click
// only flips the setting.
class TavexBlendButtonSettingPopupPresenter
    : public screenflow::BasePopupPresenter<TavexBlendButtonSettingPopupView> {
 public:
  // Taps outside do not close this popup, so its view needs a working BtnClose.
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexBlendButtonSettingPopupView",
                                                              /*isEnableBlur=*/true,
                                                              /*isCloseWhenTapOutside=*/false,
                                                              /*isOverlay=*/false};
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::ILogService,
                                          metagame::TavexSettingDataController>;

  // The parameters follow the order of Dependencies: the base class takes the bus and the log, and
  // this class keeps the settings.
  TavexBlendButtonSettingPopupPresenter(
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<framework::ILogService> logger,
      std::shared_ptr<metagame::TavexSettingDataController> settings);

  platform::Task<> BindData() override;

 protected:
  void OnViewReady() override;
  // No handler redraws its toggle, so the toggle and the setting stay in step only if Init gave
  // the toggle the stored state first.
  void OnClickMusicButton() { settings_->SetMusicOnOff(); }
  void OnClickSoundButton() { settings_->SetSoundOnOff(); }
  void OnClickVibrationButton() { settings_->SetVibrationOnOff(); }

 private:
  std::shared_ptr<metagame::TavexSettingDataController> settings_;
};

}  // namespace metagame_screens
