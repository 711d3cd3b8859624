#pragma once

#include <functional>
#include <memory>
#include <string>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_shop_pack_blueprint.hpp"
#include "metagame/controllers/tavex_iap_owner_pack_controller_data.hpp"
#include "metagame/services/tavex_reward_handler.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/transform.hpp"
#include "services/purchase/i_iap_services.hpp"
#include "services/purchase/iap_signals.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"

namespace metagame {

// The game's purchases: announces the packs of the pack table once the tables have loaded, buys
// and restores them through the purchase contract and grants each bought pack's rewards.
class TavexIapServices final : public framework::IInitializable, public platform::IDisposable {
 public:
  using TextCallback = std::function<void(const std::string&)>;
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::ILogService,
                                          TavexIAPOwnerPackControllerData, TavexShopPackBlueprint,
                                          services::IIapServices, TavexRewardHandler>;
  using Interfaces = platform::di::Types<framework::IInitializable, platform::IDisposable>;

  TavexIapServices(std::shared_ptr<framework::SignalBus> signalBus,
                   std::shared_ptr<framework::ILogService> logService,
                   std::shared_ptr<TavexIAPOwnerPackControllerData> ownerPackController,
                   std::shared_ptr<TavexShopPackBlueprint> shopPackBlueprint,
                   std::shared_ptr<services::IIapServices> iapServices,
                   std::shared_ptr<TavexRewardHandler> rewardHandler);
  ~TavexIapServices() override;

  void Initialize() override;
  void Dispose() override;

  // A product the pack table does not hold is refused (onFail, nothing bought). On success the
  // pack's rewards are granted (flying from `source` when it is a UI rectangle), then onComplete
  // runs with the contract's text.
  void BuyProduct(platform::Transform* source, const std::string& productId,
                  TextCallback onComplete, TextCallback onFail);
  void RestorePurchase(std::function<void()> onComplete);
  std::string GetPriceById(const std::string& productId, const std::string& defaultPrice);

 private:
  void OnTablesLoaded(const tables::LoadBlueprintDataSucceedSignal&);
  void OnRestorePurchaseComplete(const services::OnRestorePurchaseCompleteSignal& s);
  // Marks the pack owned and grants its rewards; an unknown id is an error line.
  void PurchaseComplete(const std::string& productId, platform::Transform* source);
  void Link(bool on);

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<TavexIAPOwnerPackControllerData> ownerPackController_;
  std::shared_ptr<TavexShopPackBlueprint> shopPackBlueprint_;
  std::shared_ptr<services::IIapServices> iapServices_;
  std::shared_ptr<TavexRewardHandler> rewardHandler_;
  bool subscribed_ = false;
};

}  // namespace metagame
