/*
 * Declares an analytics handler that extends the general one with its own two level subscriptions
 * and a record of passed levels. It overrides both ends of the lifecycle, so the base's
 * subscriptions and its own start and stop together.
 */
#pragma once

#include <memory>

#include "metagame/controllers/tavex_ads_controller.hpp"
#include "metagame/services/sorvik_local_data.hpp"
#include "metagame/services/tavex_analytic_handler.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The publisher's bridge: adds one "checkpoint_N" event for each of the first 20 levels, the
// first time the level is won or skipped over the life of the player record.
class SorvikAnalyticHandler final : public TavexAnalyticHandler {
 public:
  using Dependencies =
      platform::di::Deps<framework::SignalBus, services::IAnalyticServices, IAnalyticEventFactory,
                         TavexLevelDataController, TavexInventoryDataController,
                         TavexDailyRewardController, TavexAdsController,
                         TavexGameSessionDataController, platform::ISystemClock, SorvikLocalData>;
  using Interfaces = platform::di::Types<framework::IInitializable, platform::IDisposable>;

  // The parameters come in the same order as the Dependencies list above; keep the two in step
  // when adding a service.
  SorvikAnalyticHandler(std::shared_ptr<framework::SignalBus> signalBus,
                        std::shared_ptr<services::IAnalyticServices> analyticServices,
                        std::shared_ptr<IAnalyticEventFactory> eventFactory,
                        std::shared_ptr<TavexLevelDataController> levelDataController,
                        std::shared_ptr<TavexInventoryDataController> inventoryDataController,
                        std::shared_ptr<TavexDailyRewardController> dailyRewardController,
                        std::shared_ptr<TavexAdsController> adsController,
                        std::shared_ptr<TavexGameSessionDataController> gameSessionDataController,
                        std::shared_ptr<platform::ISystemClock> clock,
                        std::shared_ptr<SorvikLocalData> localData);
  // Unsubscribes if Dispose was not called before, so no handler is left pointing at a dead
  // object.
  ~SorvikAnalyticHandler() override;

  void Initialize() override;
  void Dispose() override;

 private:
  void OnLevelEnded(const LevelEndedSignal& s);
  void OnLevelSkipped(const LevelSkippedSignal& s);
  // Shared by wins and skips, so a level that is skipped and later won counts once.
  void Pass(int level);

  // Shared, not copied: the passed levels outlive this handler and can be read elsewhere, as the
  // tests do.
  std::shared_ptr<SorvikLocalData> localData_;
  // True between Initialize and Dispose; keeps the two level handlers from being linked or
  // unlinked twice.
  bool subscribed_ = false;
};

}  // namespace metagame
