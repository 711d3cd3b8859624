/*
 * Builds the two reports shared by AdMob ads: a description for the ad signals, and a callback
 * that turns paid events into revenue events.
 */
#include "services/ads/admob/ad_mob_ad_reports.hpp"

#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/common_events.hpp"

namespace services {

std::shared_ptr<const AdInfo> AdMobAdInfo(const std::string& adUnitId, std::string_view format) {
  // The zero and "USD" are placeholders; real amounts arrive later through the paid handler, in
  // their own currency.
  return std::make_shared<AdInfo>(std::string(kAdMobPlatform), adUnitId, std::string(format),
                                  std::nullopt, std::nullopt, 0, "USD");
}

std::function<void(const platform::sdk::ads_mobile::AdValue&)> AdMobRevenueHandler(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<IAnalyticServices> analyticServices, std::string format,
    std::optional<std::string> networkPlacement, std::string adUnit) {
  // Owns what it captures, so it does not depend on the service that created it.
  return [signalBus = std::move(signalBus), analyticServices = std::move(analyticServices),
          format = std::move(format), networkPlacement = std::move(networkPlacement),
          adUnit = std::move(adUnit)](const platform::sdk::ads_mobile::AdValue& value) {
    auto revenue = std::make_shared<AdsRevenueEvent>();
    revenue->AdsRevenueSourceId = std::string(kAdMobPlatform);
    revenue->AdNetwork = "AdMob";
    revenue->AdUnit = adUnit;
    revenue->AdFormat = format;
    revenue->NetworkPlacement = networkPlacement;
    // Converted to double before dividing, which keeps the fraction: 2,500 micros become 0.0025.
    revenue->Revenue = static_cast<double>(value.valueMicros) / 1'000'000.0;
    revenue->Currency = value.currencyCode;
    signalBus->Fire(AdRevenueSignal(revenue));
    analyticServices->Track(std::shared_ptr<IEvent>(revenue));
  };
}

}  // namespace services
