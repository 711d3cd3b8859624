/*
 * Declares the listener that carries MAX revenue to the signal bus and to analytics. It works
 * independently of the ad service: both share only the SDK and the bus, and nothing is reported
 * until Initialize has subscribed.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/di/deps.hpp"
#include "platform/sdk/ads_max/max_sdk.hpp"
#include "services/ads/i_ad_revenue_tracker.hpp"
#include "services/analytics/i_analytic_services.hpp"

namespace services {

// Reports every paid MAX impression, of every format, as AdRevenueSignal and an AdsRevenueEvent.
class ApplovinAdRevenueTracker final : public IAdRevenueTracker, public framework::IInitializable {
 public:
  using Dependencies =
      platform::di::Deps<IAnalyticServices, framework::SignalBus, platform::sdk::ads_max::IMaxSdk>;
  using Interfaces = platform::di::Types<IAdRevenueTracker, framework::IInitializable>;

  ApplovinAdRevenueTracker(std::shared_ptr<IAnalyticServices> analyticServices,
                           std::shared_ptr<framework::SignalBus> signalBus,
                           std::shared_ptr<platform::sdk::ads_max::IMaxSdk> sdk);
  // Unsubscribes, as there is no separate Dispose; releasing the last owner ends the reporting.
  ~ApplovinAdRevenueTracker() override;

  void Initialize() override;

 private:
  void OnAdRevenuePaid(const platform::sdk::ads_max::MaxAdInfo& info);

  std::shared_ptr<IAnalyticServices> analyticServices_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  // Held for the whole lifetime because the removal functions point into its events.
  std::shared_ptr<platform::sdk::ads_max::IMaxSdk> sdk_;
  // One entry per subscribed event, run by the destructor.
  std::vector<std::function<void()>> removeHandlers_;
};

}  // namespace services
