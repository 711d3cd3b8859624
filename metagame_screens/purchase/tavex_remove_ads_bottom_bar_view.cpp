/*
 * Shows or hides the bar's content in answer to two bus signals and opens the remove-ads popup on
 * a click. Awake resolves the services before it subscribes, and OnDestroy undoes the
 * subscriptions.
 */
#include "metagame_screens/purchase/tavex_remove_ads_bottom_bar_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "metagame_screens/purchase/tavex_remove_ad_popup_presenter.hpp"

namespace metagame_screens {

void TavexRemoveAdsBottomBarView::Awake() {
  auto container = framework::DIExtensions::GetCurrentContainer();
  signalBus_ = container->Resolve<framework::SignalBus>();
  screenManager_ = container->Resolve<screenflow::IScreenManager>();
  adService_ = container->Resolve<metagame::TavexAdServiceWrapper>();
  // Subscribed from Awake to OnDestroy rather than per enabling, so disabling the bar does not end
  // the subscriptions.
  signalBus_->Subscribe<metagame::OnRemoveAdsSucceedSignal>(
      this, &TavexRemoveAdsBottomBarView::OnRemoveAdsSucceed);
  signalBus_->Subscribe<metagame::TavexOnUpdateBannerStateSignal>(
      this, &TavexRemoveAdsBottomBarView::OnUpdateBannerState);
  if (btnRemoveAds) {
    btnRemoveAds->OnClick().AddListener(this, &TavexRemoveAdsBottomBarView::OnClickRemoveAdsButton);
  }
}

void TavexRemoveAdsBottomBarView::OnEnable() { ShowContent(false); }

// The bus would otherwise call into a destroyed bar.
void TavexRemoveAdsBottomBarView::OnDestroy() {
  // The bus is null if Awake never got as far as resolving it; there is then nothing to undo.
  if (!signalBus_) return;
  signalBus_->TryUnsubscribe<metagame::OnRemoveAdsSucceedSignal>(
      this, &TavexRemoveAdsBottomBarView::OnRemoveAdsSucceed);
  signalBus_->TryUnsubscribe<metagame::TavexOnUpdateBannerStateSignal>(
      this, &TavexRemoveAdsBottomBarView::OnUpdateBannerState);
}

void TavexRemoveAdsBottomBarView::OnRemoveAdsSucceed(const metagame::OnRemoveAdsSucceedSignal&) {
  ShowContent(false);
}

void TavexRemoveAdsBottomBarView::OnUpdateBannerState(
    const metagame::TavexOnUpdateBannerStateSignal& signal) {
  ShowContent(signal.IsActive);
}

void TavexRemoveAdsBottomBarView::ShowContent(bool shown) {
  // Toggles the content object, not the bar: re-enabling the bar itself would run OnEnable, which
  // hides the content again.
  if (removeAdsObj) removeAdsObj->SetActive(shown);
}

void TavexRemoveAdsBottomBarView::OnClickRemoveAdsButton() {
  // The click does not wait for the popup to open.
  screenManager_->OpenScreen<TavexRemoveAdPopupPresenter>().Forget();
}

}  // namespace metagame_screens
