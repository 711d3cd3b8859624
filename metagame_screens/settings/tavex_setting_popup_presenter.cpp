/*
 * Connects the on/off buttons to the settings controller and redraws them from it. InitButton is
 * the one place that writes button states: BindData calls it to show the popup, and each click
 * handler calls it after flipping a setting.
 */
#include "metagame_screens/settings/tavex_setting_popup_presenter.hpp"

#include <utility>

namespace metagame_screens {

TavexSettingPopupPresenter::TavexSettingPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<metagame::TavexSettingDataController> settings)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logger)),
      settings_(std::move(settings)) {}

platform::Task<> TavexSettingPopupPresenter::BindData() {
  InitButton();
  return platform::CompletedTask();
}

void TavexSettingPopupPresenter::OnViewReady() {
  // The framework's view-ready step only: these buttons have no template click feedback.
  screenflow::BasePopupPresenter<TavexSettingPopupView>::OnViewReady();
  TavexSettingPopupView& view = RequireView();
  // Skips a toggle that is unset or has no button, so the popup still works with fewer toggles.
  const auto bind = [this](const platform::Ref<metagame::TavexOnOffButton>& toggle,
                           void (TavexSettingPopupPresenter::*handler)()) {
    if (toggle && toggle->Button()) toggle->Button()->OnClick().AddListener(this, handler);
  };
  bind(view.SoundButton, &TavexSettingPopupPresenter::OnClickSoundButton);
  bind(view.MusicButton, &TavexSettingPopupPresenter::OnClickMusicButton);
  bind(view.VibrationButton, &TavexSettingPopupPresenter::OnVibrationButton);
  // Without it nothing would ever close the popup.
  if (view.CloseButton) {
    view.CloseButton->OnClick().AddListener(this, &TavexSettingPopupPresenter::CloseView);
  }
}

// Shows what the controller holds instead of inverting the clicked button, so a button cannot
// drift from its setting.
void TavexSettingPopupPresenter::InitButton() {
  TavexSettingPopupView& view = RequireView();
  if (view.SoundButton) view.SoundButton->SetOnOff(settings_->IsSoundOn());
  if (view.MusicButton) view.MusicButton->SetOnOff(settings_->IsMusicOn());
  if (view.VibrationButton) view.VibrationButton->SetOnOff(settings_->IsVibrationOn());
}

// The flip comes first: redrawn before it, the button would keep showing the old state. The other
// two handlers keep the same order.
void TavexSettingPopupPresenter::OnClickSoundButton() {
  settings_->SetSoundOnOff();
  InitButton();
}

void TavexSettingPopupPresenter::OnClickMusicButton() {
  settings_->SetMusicOnOff();
  InitButton();
}

void TavexSettingPopupPresenter::OnVibrationButton() {
  settings_->SetVibrationOnOff();
  InitButton();
}

}  // namespace metagame_screens
