/*
 * Connects the sliding toggles to the settings controller and fills them from the stored state.
 * Click listeners are added when the view becomes ready, while BindData passes the three stored
 * flags to the toggles. After that a click reaches only the controller.
 */
#include "metagame_screens/settings/tavex_blend_button_setting_popup_presenter.hpp"

#include <utility>

namespace metagame_screens {

TavexBlendButtonSettingPopupPresenter::TavexBlendButtonSettingPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<metagame::TavexSettingDataController> settings)
    : BasePopupPresenter(std::move(signalBus), std::move(logger)), settings_(std::move(settings)) {}

void TavexBlendButtonSettingPopupPresenter::OnViewReady() {
  BasePopupPresenter::OnViewReady();
  TavexBlendButtonSettingPopupView& view = RequireView();
  // The three toggles differ only in their handler, passed as a member pointer. A toggle that is
  // unset or has no button is skipped, so a view may leave one out.
  const auto bind = [this](const platform::Ref<metagame::TavexBlendButton>& toggle,
                           void (TavexBlendButtonSettingPopupPresenter::*handler)()) {
    if (toggle && toggle->Button()) toggle->Button()->OnClick().AddListener(this, handler);
  };
  bind(view.BtnMusic, &TavexBlendButtonSettingPopupPresenter::OnClickMusicButton);
  bind(view.BtnSound, &TavexBlendButtonSettingPopupPresenter::OnClickSoundButton);
  bind(view.BtnVibration, &TavexBlendButtonSettingPopupPresenter::OnClickVibrationButton);
  // Once per view: bound at every opening, one click would close it once per opening so far.
  if (view.BtnClose) {
    view.BtnClose->OnClick().AddListener(this, &TavexBlendButtonSettingPopupPresenter::CloseView);
  }
}

// Reads the controller afresh, so a setting changed before this call shows correctly; there is
// nothing to wait for.
platform::Task<> TavexBlendButtonSettingPopupPresenter::BindData() {
  TavexBlendButtonSettingPopupView& view = RequireView();
  if (view.BtnMusic) view.BtnMusic->Init(settings_->IsMusicOn());
  if (view.BtnSound) view.BtnSound->Init(settings_->IsSoundOn());
  if (view.BtnVibration) view.BtnVibration->Init(settings_->IsVibrationOn());
  return platform::CompletedTask();
}

}  // namespace metagame_screens
