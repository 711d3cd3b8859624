/*
 * Stands in for AppsFlyer by passing each call to the recorder. Set-up calls go to the journal
 * alone, while user data, events and revenue also go to the log file. InitSdk must succeed before
 * StartSdk takes effect; the reporting calls don't check either state.
 */
#include "platform/sdk/appsflyer/simulated_appsflyer.hpp"

#include "platform/core/console.hpp"

namespace platform::sdk::appsflyer {

SimulatedAppsFlyer::SimulatedAppsFlyer(const SimulationSettings& settings, FrameLoop& loop)
    : recorder_(settings.dataDir, "appsflyer", loop) {}

void SimulatedAppsFlyer::InitSdk(const std::string& devKey, const std::string& appId) {
  // Journaled before the check, so rejected calls show up as well. The key is replaced here,
  // before it reaches the recorder.
  recorder_.Record("InitSdk", {{"dev_key", kRedacted}, {"app_id", appId}});
  if (devKey.empty() || appId.empty()) {
    Console::LogError("AppsFlyer: InitSdk needs a dev key and an app id");
    return;
  }
  // A later call with an empty key or id doesn't clear this.
  initialised_ = true;
}

void SimulatedAppsFlyer::StartSdk() {
  recorder_.Record("StartSdk");
  // Logs and returns without throwing; a later StartSdk works once InitSdk has succeeded.
  if (!initialised_) {
    Console::LogError("AppsFlyer: StartSdk called before InitSdk");
    return;
  }
  started_ = true;
}

void SimulatedAppsFlyer::SetCustomerUserId(const std::string& userId) {
  recorder_.Report("SetCustomerUserId", {{"customer_user_id", userId}});
}

void SimulatedAppsFlyer::SetAdditionalData(const TextValues& data) {
  recorder_.Report("SetAdditionalData", {{"data", ToJson(data)}});
}

void SimulatedAppsFlyer::SendEvent(const std::string& name, const TextValues& values) {
  recorder_.Report("SendEvent", {{"name", name}, {"values", ToJson(values)}});
}

void SimulatedAppsFlyer::LogAdRevenue(const AdRevenueData& revenue, const TextValues& parameters) {
  // The network is written as its numeric code: GoogleAdMob becomes 1. Revenue stays in currency
  // units, not micros.
  recorder_.Report("LogAdRevenue",
                   {{"monetization_network", revenue.monetizationNetwork},
                    {"mediation_network", static_cast<int>(revenue.mediationNetwork)},
                    {"currency", revenue.currencyIso4217Code},
                    {"revenue", revenue.eventRevenue},
                    {"parameters", ToJson(parameters)}});
}

}  // namespace platform::sdk::appsflyer
