#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/signals/signal_bus.hpp"
#include "platform/sdk/ads_mobile/mobile_ads_types.hpp"
#include "services/ads/ad_info.hpp"
#include "services/analytics/i_analytic_services.hpp"

namespace services {

inline constexpr std::string_view kAdMobPlatform = "admob_sdk";

// What the AdMob services report about an ad of `adUnitId` in `format`: the SDK tells neither
// its source nor its value.
std::shared_ptr<const AdInfo> AdMobAdInfo(const std::string& adUnitId, std::string_view format);

// The paid handler of one AdMob ad: each paid value (in micro-units of its own currency) becomes
// an AdsRevenueEvent, fired as AdRevenueSignal and then tracked.
std::function<void(const platform::sdk::ads_mobile::AdValue&)> AdMobRevenueHandler(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<IAnalyticServices> analyticServices, std::string format,
    std::optional<std::string> networkPlacement, std::string adUnit);

}  // namespace services
