/*
 * Fits the common tracker flow to AppsFlyer: user properties and ordinary events go out as text
 * values, while purchases and ad revenue are diverted to their own senders. BaseTracker looks up
 * the event's class in CustomEventDelegates, so those two classes do not reach OnEvent.
 * TrackerSetup completes trackerReady_ only after the SDK has been started.
 */
#include "services/analytics/trackers/appsflyer_tracker.hpp"

#include <stdexcept>

#include "platform/core/console.hpp"
#include "services/analytics/common_events.hpp"

namespace services {
namespace {

using platform::sdk::appsflyer::MediationNetwork;

// The comparison is exact and case-sensitive: "ironsource_sdk" gives IronSource, while an empty or
// unlisted id gives Custom, so its revenue is still logged.
MediationNetwork MediationOf(const std::string& sourceId) {
  if (sourceId == "applovin_max_sdk") return MediationNetwork::ApplovinMax;
  if (sourceId == "ironsource_sdk") return MediationNetwork::IronSource;
  if (sourceId == "admob_sdk") return MediationNetwork::GoogleAdMob;
  if (sourceId == "envo_sdk") return MediationNetwork::Envo;
  if (sourceId == "yandex_sdk") return MediationNetwork::Yandex;
  return MediationNetwork::Custom;
}

}  // namespace

AppsflyerTracker::AppsflyerTracker(
    std::shared_ptr<framework::ILogService> logger, std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<AnalyticConfig> analyticConfig,
    std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
    std::shared_ptr<platform::sdk::appsflyer::IAppsFlyer> sdk)
    : BaseTracker(std::move(signalBus), std::move(analyticConfig), std::move(customizationConfig)),
      logger_(std::move(logger)),
      sdk_(std::move(sdk)) {
  // Reads the base member because the parameter has already been moved from. The pointer must not
  // be null here, although BaseTracker itself accepts null. An empty map is only logged and
  // construction goes on.
  if (customizationConfig_->CustomEventKeys.empty()) {
    logger_->Log("CustomEventKeys is empty, please Init in your ProjectInstaller",
                 framework::LogLevel::ERROR);
  }
}

std::optional<EventDelegates> AppsflyerTracker::CustomEventDelegates() const {
  // A class listed here also bypasses IgnoreEvents and IncludeEvents, since BaseTracker::Handle
  // consults the delegates first. The lambdas capture this; Handle asks for a fresh map per event
  // and drops it afterwards.
  return EventDelegates{
      {platform::TypeIdOf<IapTransactionDidSucceed>(),
       [this](IEvent& e, const std::optional<EventData>& d) { TrackIAP(e, d); }},
      {platform::TypeIdOf<AdsRevenueEvent>(),
       [this](IEvent& e, const std::optional<EventData>& d) { TrackAdsRevenue(e, d); }},
  };
}

platform::Task<> AppsflyerTracker::TrackerSetup() {
  // Once set-up has succeeded, a repeated call returns without starting the SDK again.
  if (!trackerReady_.IsPending()) return platform::CompletedTask();
  platform::Console::Log("setting up appsflyer tracker");
  const std::string& appId = analyticConfig_->AppsflyerAppId();
  const std::string& devKey = analyticConfig_->AppsflyerDevKey();
  // Both checks come before any SDK call. This is a plain function, not a coroutine, so the
  // exception leaves the call directly and Initialize catches it before subscribing.
  if (appId.empty()) {
    throw std::runtime_error("Appsflyer can't be initialized, Appsflyer AppId not found");
  }
  if (devKey.empty()) {
    throw std::runtime_error("Appsflyer can't be initialized, Appsflyer DevKey not found");
  }
  sdk_->InitSdk(devKey, appId);
  sdk_->StartSdk();
  trackerReady_.TrySetResult(true);
  return platform::CompletedTask();
}

void AppsflyerTracker::OnChangedProps(const EventData& changedProps) {
  sdk_->SetAdditionalData(ToTextValues(&changedProps));
}

void AppsflyerTracker::OnEvent(const std::string& name, const EventData* data) {
  platform::Console::Log("Appsflyer: On Event " + name);
  sdk_->SendEvent(name, ToTextValues(data));
}

void AppsflyerTracker::TrackIAP(IEvent& trackedEvent, const std::optional<EventData>&) const {
  const auto* purchase = dynamic_cast<const IapTransactionDidSucceed*>(&trackedEvent);
  // The method is public, so it can be handed another event class; that is logged and nothing is
  // sent.
  if (!purchase) {
    platform::Console::LogError("trackedEvent in TrackIAP is not of correct type");
    return;
  }
  // One price text serves all three amount keys below, so they cannot differ.
  const auto price = EventValueText(purchase->Price);
  sdk_->SendEvent("af_purchase", {{"af_currency", purchase->CurrencyCode},
                                  {"af_price", price},
                                  {"af_purchase", price},
                                  {"af_revenue", price},
                                  {"af_content_id", purchase->OfferSku}});
}

void AppsflyerTracker::TrackAdsRevenue(IEvent& trackedEvent,
                                       const std::optional<EventData>&) const {
  const auto* revenue = dynamic_cast<const AdsRevenueEvent*>(&trackedEvent);
  if (!revenue) {
    platform::Console::LogError("trackedEvent in AdsRevenue is not of correct type");
    return;
  }
  // These details travel beside the revenue record. The quantity is fixed at "1", one event
  // standing for one impression.
  const platform::sdk::TextValues extra{{"ad_unit", revenue->AdUnit},
                                        {"ad_type", revenue->AdFormat},
                                        {"placement", revenue->Placement},
                                        {"af_quantity", "1"}};
  platform::sdk::appsflyer::AdRevenueData data;
  data.monetizationNetwork = revenue->AdNetwork;
  data.mediationNetwork = MediationOf(revenue->AdsRevenueSourceId);
  data.currencyIso4217Code = revenue->Currency;
  data.eventRevenue = revenue->Revenue;
  sdk_->LogAdRevenue(data, extra);
}

}  // namespace services
