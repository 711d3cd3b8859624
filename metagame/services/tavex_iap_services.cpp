/*
 * Connects the shop pack table with the store: the loaded table supplies the product list, and a
 * finished purchase or restore is turned into ownership and rewards. Both routes end in
 * PurchaseComplete, which is the only place that grants anything. The tables must have loaded
 * before products can be bought, since an unknown id is refused.
 */
#include "metagame/services/tavex_iap_services.hpp"

#include <unordered_map>
#include <utility>

namespace metagame {

TavexIapServices::TavexIapServices(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<TavexIAPOwnerPackControllerData> ownerPackController,
    std::shared_ptr<TavexShopPackBlueprint> shopPackBlueprint,
    std::shared_ptr<services::IIapServices> iapServices,
    std::shared_ptr<TavexRewardHandler> rewardHandler)
    : signalBus_(std::move(signalBus)),
      logService_(std::move(logService)),
      ownerPackController_(std::move(ownerPackController)),
      shopPackBlueprint_(std::move(shopPackBlueprint)),
      iapServices_(std::move(iapServices)),
      rewardHandler_(std::move(rewardHandler)) {}

TavexIapServices::~TavexIapServices() { Link(false); }

void TavexIapServices::Initialize() { Link(true); }

void TavexIapServices::Dispose() { Link(false); }

// Both subscriptions follow one flag, so repeated calls change nothing and the destructor can run
// after Dispose.
void TavexIapServices::Link(bool on) {
  if (on == subscribed_) return;
  subscribed_ = on;
  if (on) {
    signalBus_->Subscribe<tables::LoadBlueprintDataSucceedSignal>(
        this, &TavexIapServices::OnTablesLoaded);
    signalBus_->Subscribe<services::OnRestorePurchaseCompleteSignal>(
        this, &TavexIapServices::OnRestorePurchaseComplete);
  } else {
    signalBus_->TryUnsubscribe<tables::LoadBlueprintDataSucceedSignal>(
        this, &TavexIapServices::OnTablesLoaded);
    signalBus_->TryUnsubscribe<services::OnRestorePurchaseCompleteSignal>(
        this, &TavexIapServices::OnRestorePurchaseComplete);
  }
}

// Waits for the table signal because the product list is built from its records. If two records
// share an id, try_emplace keeps the first.
void TavexIapServices::OnTablesLoaded(const tables::LoadBlueprintDataSucceedSignal&) {
  std::unordered_map<std::string, services::IAPModel> packs;
  for (const ShopPackRecord* pack : shopPackBlueprint_->GetPack()) {
    packs.try_emplace(pack->Id, services::IAPModel{pack->Id, pack->ProductType});
  }
  iapServices_->InitIapServices(packs, "production");
}

void TavexIapServices::BuyProduct(platform::Transform* source, const std::string& productId,
                                  TextCallback onComplete, TextCallback onFail) {
  logService_->Warning("BuyProduct " + productId);
  // Refused before buying: a product the table does not know could be paid for and grant nothing.
  if (!shopPackBlueprint_->ContainsKey(productId)) {
    logService_->Error("BuyProduct: no pack " + productId);
    if (onFail) onFail("Unknown product " + productId);
    return;
  }
  // The callback holds this object and source as plain pointers, so both must still exist when the
  // store answers; the product id is copied.
  iapServices_->BuyProductID(
      productId,
      [this, source, productId, onComplete = std::move(onComplete)](const std::string& text) {
        // Granting comes before the caller's callback, so a screen that refreshes in onComplete
        // already sees the new pack and rewards.
        PurchaseComplete(productId, source);
        if (onComplete) onComplete(text);
      },
      std::move(onFail));
}

void TavexIapServices::RestorePurchase(std::function<void()> onComplete) {
  iapServices_->RestorePurchases(std::move(onComplete));
}

std::string TavexIapServices::GetPriceById(const std::string& productId,
                                           const std::string& defaultPrice) {
  return iapServices_->GetPriceById(productId, defaultPrice);
}

void TavexIapServices::OnRestorePurchaseComplete(
    const services::OnRestorePurchaseCompleteSignal& s) {
  // A restore gives back what was bought for good and is not on this device yet; granting
  // anything else again would hand out consumables and repeated rewards a second time.
  const ShopPackRecord* pack = shopPackBlueprint_->TryGetValue(s.ProductID);
  // A non-consumable pack that is not owned passes; an unknown id, a consumable or a pack already
  // owned stops here. Since granting records ownership, a second restore signal for the same pack
  // is ignored.
  if (pack == nullptr || pack->ProductType == services::ProductType::Consumable ||
      ownerPackController_->HasPack(s.ProductID)) {
    return;
  }
  // A restore has no button or other object on screen to start from, so source is null.
  PurchaseComplete(s.ProductID, nullptr);
}

void TavexIapServices::PurchaseComplete(const std::string& productId, platform::Transform* source) {
  // Looked up again because this runs after the store has answered, and a missing record would
  // leave no rewards to read.
  const ShopPackRecord* pack = shopPackBlueprint_->TryGetValue(productId);
  if (pack == nullptr) {
    logService_->Error("Purchase complete: no pack " + productId);
    return;
  }
  // Ownership is recorded for every pack, consumables included, and before the rewards are handed
  // over. The restore check depends on this entry.
  ownerPackController_->AddPack(productId);
  TavexRewardData::RewardMap rewards;
  for (const auto& [rewardId, reward] : pack->RewardIdToRewardDatas) {
    // Each reward gets its own new item built from the table's values, so the reward handler does
    // not work on the table records themselves.
    rewards[rewardId] = std::make_shared<TavexRewardItemData>(reward.RewardValue, reward.Repeat,
                                                              reward.AddressableFlyingItem);
  }
  // A pack without rewards is still owned; only the call to the reward handler is left out.
  if (!rewards.empty()) rewardHandler_->AddRewardsWithPackId(productId, rewards, source);
}

}  // namespace metagame
