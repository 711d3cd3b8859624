/*
 * Connects the settings popup's buttons to the stored settings and draws the switches from them.
 * OnViewReady attaches the listeners, and BindData reads the three settings and sets each switch
 * to match. A press on a switch goes straight to the settings controller, while the close button
 * passes through an interstitial before the view closes.
 */
#include "game_screens/flow/settings/setting_popup_view_presenter.hpp"

#include <utility>

#include "game/utilities/inter_ads_placement.hpp"

namespace game_screens::flow {
namespace {

// Does nothing for a switch that is not set in the view or has no button, so a popup without one
// of them still opens.
template <class Owner>
void Listen(const platform::Ref<metagame::TavexBlendButton>& toggle, Owner* owner,
            void (Owner::*method)()) {
  if (toggle && toggle->Button() != nullptr) toggle->Button()->OnClick().AddListener(owner, method);
}

void Show(const platform::Ref<metagame::TavexBlendButton>& toggle, bool isOn) {
  if (toggle) toggle->Init(isOn);
}

}  // namespace

SettingPopupViewPresenter::SettingPopupViewPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<metagame::TavexSettingDataController> settingData,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper)
    : BasePopupPresenter(std::move(signalBus), std::move(logger)),
      settingData_(std::move(settingData)),
      adServiceWrapper_(std::move(adServiceWrapper)) {}

void SettingPopupViewPresenter::OnViewReady() {
  BasePopupPresenter::OnViewReady();
  SettingPopupView& view = RequireView();
  Listen(view.BtnMusic, this, &SettingPopupViewPresenter::OnClickMusicButton);
  Listen(view.BtnSound, this, &SettingPopupViewPresenter::OnClickSoundButton);
  Listen(view.BtnVibration, this, &SettingPopupViewPresenter::OnClickVibrationButton);
  if (view.BtnClose) {
    view.BtnClose->OnClick().AddListener(this, &SettingPopupViewPresenter::CloseScreen);
  }
}

platform::Task<> SettingPopupViewPresenter::BindData() {
  SettingPopupView& view = RequireView();
  Show(view.BtnMusic, settingData_->IsMusicOn());
  Show(view.BtnSound, settingData_->IsSoundOn());
  Show(view.BtnVibration, settingData_->IsVibrationOn());
  return platform::CompletedTask();
}

// The view closes whatever result the ad reports, since the callback ignores its argument.
// Capturing self keeps the presenter alive until the ad service has finished with the callback.
void SettingPopupViewPresenter::CloseScreen() {
  const auto self = shared_from_this();
  adServiceWrapper_->ShowInterstitialAd(std::string(game::InterAdsPlacement::BtnExit),
                                        [this, self](bool) { CloseView(); });
}

}  // namespace game_screens::flow
