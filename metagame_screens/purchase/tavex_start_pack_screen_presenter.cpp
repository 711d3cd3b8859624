/*
 * Picks one pack to offer, shows its price, picture and rewards, and sells it. BindData stores the
 * chosen product id in iapPack, which the buy handler and the completion callback rely on, so
 * binding must come before a purchase; an empty id means nothing is for sale. Prices are read from
 * the plain store service, while buying and restoring go through the wrapper.
 */
#include "metagame_screens/purchase/tavex_start_pack_screen_presenter.hpp"

#include <utility>
#include <vector>

namespace metagame_screens {

TavexStartPackScreenPresenter::TavexStartPackScreenPresenter(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<framework::ILogService> logger,
    std::shared_ptr<metagame::TavexAdServiceWrapper> adService,
    std::shared_ptr<metagame::TavexShopPackBlueprint> shopPackBlueprint,
    std::shared_ptr<metagame::TavexIapServices> tavexIapServices,
    std::shared_ptr<metagame::TavexMiscParamBlueprint> miscParams,
    std::shared_ptr<screenflow::LoadImageHelper> loadImageHelper,
    std::shared_ptr<services::IIapServices> iapServices,
    std::shared_ptr<platform::device::IApplication> application)
    : TavexBaseScreenPresenter(std::move(signalBus), std::move(logger)),
      adService_(std::move(adService)),
      shopPackBlueprint_(std::move(shopPackBlueprint)),
      tavexIapServices_(std::move(tavexIapServices)),
      miscParams_(std::move(miscParams)),
      loadImageHelper_(std::move(loadImageHelper)),
      iapServices_(std::move(iapServices)),
      application_(std::move(application)) {}

void TavexStartPackScreenPresenter::OnViewReady() {
  TavexBaseScreenPresenter::OnViewReady();
  TavexStaterPackScreenView& view = RequireView();
  if (view.btnBuy)
    view.btnBuy->OnClick().AddListener(this, &TavexStartPackScreenPresenter::OnBuyClick);
  if (view.btnRestore) {
    view.btnRestore->OnClick().AddListener(this, &TavexStartPackScreenPresenter::OnRestore);
    // Hidden from the start, though its listener stays connected, so a raised click event still
    // restores.
    view.btnRestore->GetGameObject().SetActive(false);
  }
  if (view.btnClose) {
    view.btnClose->OnClick().AddListener(this, &TavexStartPackScreenPresenter::CloseView);
  }
  if (view.btnTerms) {
    view.btnTerms->OnClick().AddListener(this, &TavexStartPackScreenPresenter::OnOpenTerm);
  }
  if (view.btnPolicy) {
    view.btnPolicy->OnClick().AddListener(this, &TavexStartPackScreenPresenter::OnOpenPolicy);
  }
}

const metagame::ShopPackRecord* TavexStartPackScreenPresenter::ChoosePack() const {
  const bool removed = adService_->IsRemovedAds();
  for (const metagame::ShopPackRecord* pack : shopPackBlueprint_->GetPack()) {
    // Single-reward packs are passed over, whatever the reward is.
    if (pack->RewardIdToRewardDatas.Count() <= 1) continue;
    // The test holds when exactly one of the two is true. With ads showing (removed is false) a
    // pack must contain the removal; once removed is true it must not. The first match in table
    // order wins.
    if (pack->RewardIdToRewardDatas.ContainsKey(RemoveAdsRewardId) != removed) return pack;
  }
  Logger()->Error(std::string("No starter pack fits: no pack of several rewards ") +
                  (removed ? "without" : "with") + " the reward " + RemoveAdsRewardId);
  return nullptr;
}

platform::Task<> TavexStartPackScreenPresenter::BindData(
    std::shared_ptr<TavexStaterPackModel> /*model*/) {
  // Holds the presenter through the await below, as the screen may be closed while the picture
  // loads.
  const auto self = shared_from_this();
  TavexStaterPackScreenView& view = RequireView();
  purchasing_ = false;
  const metagame::ShopPackRecord* pack = ChoosePack();
  iapPack = pack == nullptr ? std::string() : pack->Id;
  // Nothing to sell: the buy button would pay for a product no row describes.
  if (view.btnBuy) view.btnBuy->GetGameObject().SetActive(pack != nullptr);
  // Leaves price, picture and list untouched.
  if (pack == nullptr) co_return;
  if (view.txtPrice) {
    std::string price = "Special Offer: Only ";
    // The pack's own default price stands in when the store has none, giving for example "Special
    // Offer: Only $1.99".
    price.append(iapServices_->GetPriceById(iapPack, pack->DefaultPrice));
    view.txtPrice->SetText(price);
  }
  if (!pack->ImageAddress.empty() && view.imgGift) {
    auto load = loadImageHelper_->LoadLocalSprite(pack->ImageAddress);
    auto sprite = co_await load;
    // The view is fetched anew after the await, since the reference taken at the top may no longer
    // be valid by then.
    if (View() != nullptr && View()->imgGift) View()->imgGift->SetSprite(std::move(sprite));
  }
  // Reached only after the picture has loaded, so a pack with a picture shows its rewards later
  // than one without.
  std::vector<TavexStartPackItemModel> rewards;
  rewards.reserve(pack->RewardIdToRewardDatas.Count());
  for (const auto& [id, reward] : pack->RewardIdToRewardDatas) {
    rewards.push_back({reward.RewardIcon, reward.RewardContent});
  }
  if (View() != nullptr && View()->adapter) {
    // Binding ends without waiting for the list to build its cells.
    View()->adapter->InitItemAdapter(std::move(rewards)).Forget();
  }
}

void TavexStartPackScreenPresenter::OnBuyClick() {
  // A tap during the close (or a second one) buys nothing more.
  if (purchasing_ || iapPack.empty() || ScreenStatus() != screenflow::ScreenStatus::Opened) {
    return;
  }
  // Raised before the call below, because the store may answer within it and the answer lowers the
  // flag.
  purchasing_ = true;
  const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
  platform::ui::Button* source = RequireView().btnBuy.Get();
  tavexIapServices_->BuyProduct(
      source == nullptr ? nullptr : &source->GetTransform(), iapPack,
      [this, self](const std::string&) {
        // Unlike the remove-ads popup, nothing is left to do here if the screen is gone; the model
        // is then not told either.
        if (self.expired()) return;
        purchasing_ = false;
        CloseView();
        // The model is told after closing has begun, and both the model and its callback are
        // optional.
        if (Model() && Model()->OnComplete) Model()->OnComplete(iapPack);
      },
      // Nothing bought: the screen stays for another try.
      [this, self](const std::string&) {
        if (!self.expired()) purchasing_ = false;
      });
}

void TavexStartPackScreenPresenter::OnRestore() {
  const std::weak_ptr<screenflow::IScreenPresenter> self = weak_from_this();
  // The wrapper may answer after the screen is gone, hence the weak pointer; a living screen
  // closes.
  tavexIapServices_->RestorePurchase([this, self] {
    if (!self.expired()) CloseView();
  });
}

void TavexStartPackScreenPresenter::OpenAddress(const std::string& address) {
  // A table without an address turns the button into a no-op.
  if (!address.empty()) application_->OpenUrl(address);
}

}  // namespace metagame_screens
