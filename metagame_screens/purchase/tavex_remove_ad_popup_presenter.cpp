/*
 * Connects the popup's buttons once its view is ready, fills in the price when it is bound, and
 * carries a purchase from the tap to the store's answer. The pending flag goes up before the store
 * is asked, since the answer may come within that call, and either answer takes it down again.
 */
#include "metagame_screens/purchase/tavex_remove_ad_popup_presenter.hpp"

#include <utility>

namespace metagame_screens {

TavexRemoveAdPopupPresenter::TavexRemoveAdPopupPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<metagame::TavexIapServices> iapServices,
    std::shared_ptr<metagame::GameFeaturesSetting> features,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService)
    : TavexBasePopupPresenter(std::move(signalBus), std::move(logger)),
      iapServices_(std::move(iapServices)),
      features_(std::move(features)),
      adService_(std::move(adService)) {}

void TavexRemoveAdPopupPresenter::OnViewReady() {
  TavexBasePopupPresenter::OnViewReady();
  TavexRemoveAdPopupView& view = RequireView();
  if (view.btnRemoveAds) {
    view.btnRemoveAds->OnClick().AddListener(this,
                                             &TavexRemoveAdPopupPresenter::OnRemoveAdsClicked);
  }
  if (view.btnClose) {
    view.btnClose->OnClick().AddListener(this, &TavexRemoveAdPopupPresenter::OnClickCloseButton);
  }
}

platform::Task<> TavexRemoveAdPopupPresenter::BindData() {
  if (auto& price = RequireView().priceText) {
    // The second argument is the fallback: a store price of $2.49 is shown as it is, while a
    // product without a store price shows 0.99$.
    price->SetText(iapServices_->GetPriceById(ProductId(), "0.99$"));
  }
  return platform::CompletedTask();
}

void TavexRemoveAdPopupPresenter::OnRemoveAdsClicked() {
  // A tap during the close (or a second one) buys nothing more.
  if (purchasing_ || ScreenStatus() != screenflow::ScreenStatus::Opened) return;
  purchasing_ = true;
  // The callbacks may outlive the popup, so they hold it weakly and touch its members only after
  // checking expired(). The ad service is captured on its own for the same reason.
  const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
  platform::ui::Button* source = RequireView().btnRemoveAds.Get();
  iapServices_->BuyProduct(
      source == nullptr ? nullptr : &source->GetTransform(), ProductId(),
      // Paid for: ads go even when the popup is gone by then.
      [this, self, ads = adService_](const std::string&) {
        ads->RemoveAds();
        if (self.expired()) return;
        // Lowering the flag here does not reopen the way to a second purchase, because closing
        // moves the status away from Opened.
        purchasing_ = false;
        CloseView();
      },
      // Nothing bought: the popup stays for another try.
      [this, self](const std::string&) {
        if (!self.expired()) purchasing_ = false;
      });
}

}  // namespace metagame_screens
