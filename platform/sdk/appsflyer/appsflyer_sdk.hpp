#pragma once

#include <string>

#include "platform/sdk/text_values.hpp"

namespace platform::sdk::appsflyer {

// The mediation platform that served an ad, by the code AppsFlyer knows it under.
enum class MediationNetwork {
  GoogleAdMob = 1,
  IronSource = 2,
  ApplovinMax = 3,
  Yandex = 9,
  Envo = 11,
  Custom = 13,
};

struct AdRevenueData {
  std::string monetizationNetwork;
  MediationNetwork mediationNetwork = MediationNetwork::Custom;
  std::string currencyIso4217Code;
  double eventRevenue = 0;
};

// The AppsFlyer SDK as the AppsFlyer tracker uses it; calls are made on the main thread and
// nothing calls back.
class IAppsFlyer {
 public:
  virtual ~IAppsFlyer() = default;

  virtual void InitSdk(const std::string& devKey, const std::string& appId) = 0;
  virtual void StartSdk() = 0;
  virtual void SetCustomerUserId(const std::string& userId) = 0;
  virtual void SetAdditionalData(const TextValues& data) = 0;
  virtual void SendEvent(const std::string& name, const TextValues& values) = 0;
  virtual void LogAdRevenue(const AdRevenueData& revenue, const TextValues& parameters) = 0;
};

}  // namespace platform::sdk::appsflyer
