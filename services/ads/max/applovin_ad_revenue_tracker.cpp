/*
 * Subscribes one handler to the paid event of six MAX formats and turns each report into a single
 * revenue event, fired on the signal bus first and then tracked. Initialize must run once: a
 * second call would register again and count every impression twice.
 */
#include "services/ads/max/applovin_ad_revenue_tracker.hpp"

#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/common_events.hpp"

namespace services {

using platform::sdk::ads_max::MaxAdInfo;

ApplovinAdRevenueTracker::ApplovinAdRevenueTracker(
    std::shared_ptr<IAnalyticServices> analyticServices,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<platform::sdk::ads_max::IMaxSdk> sdk)
    : analyticServices_(std::move(analyticServices)),
      signalBus_(std::move(signalBus)),
      sdk_(std::move(sdk)) {}

// The handlers capture this, so they must be gone before the object is.
ApplovinAdRevenueTracker::~ApplovinAdRevenueTracker() {
  for (auto& remove : removeHandlers_) remove();
}

void ApplovinAdRevenueTracker::Initialize() {
  auto& events = sdk_->Events();
  // The six events share one type, so their addresses fit one list and each removal can keep a
  // plain pointer.
  for (auto* paid : {&events.banner.revenuePaid, &events.interstitial.revenuePaid,
                     &events.rewarded.revenuePaid, &events.appOpen.revenuePaid,
                     &events.mrec.revenuePaid, &events.rewardedInterstitial.revenuePaid}) {
    const auto token =
        paid->Add([this](const std::string&, const MaxAdInfo& info) { OnAdRevenuePaid(info); });
    removeHandlers_.push_back([paid, token] { paid->Remove(token); });
  }
}

void ApplovinAdRevenueTracker::OnAdRevenuePaid(const MaxAdInfo& info) {
  // One object is shared by the signal and analytics, so it is filled completely before Fire.
  auto revenue = std::make_shared<AdsRevenueEvent>();
  revenue->AdsRevenueSourceId = "applovin_max_sdk";
  revenue->AdNetwork = info.networkName;
  revenue->AdUnit = info.adUnitIdentifier;
  revenue->AdFormat = info.adFormat;
  revenue->NetworkPlacement = info.networkPlacement;
  revenue->Placement = info.placement;
  revenue->Currency = "USD";
  revenue->Revenue = info.revenue;
  signalBus_->Fire(AdRevenueSignal(revenue));
  analyticServices_->Track(std::shared_ptr<IEvent>(revenue));
}

}  // namespace services
