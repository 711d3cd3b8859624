#pragma once

#include <optional>
#include <string>

namespace services {

// The description of one ad, made fresh for the signals that report it.
struct AdInfo {
  AdInfo() = default;
  AdInfo(std::string adPlatform, std::string adUnitId, std::string adFormat,
         std::optional<std::string> adSource, std::optional<std::string> adSourceUnitId,
         double value, std::string currency)
      : AdPlatform(std::move(adPlatform)),
        AdUnitId(std::move(adUnitId)),
        AdFormat(std::move(adFormat)),
        AdSource(std::move(adSource)),
        AdSourceUnitId(std::move(adSourceUnitId)),
        Value(value),
        Currency(std::move(currency)) {}

  std::string AdPlatform;  // "applovin_max_sdk", "admob_sdk", "Dummy"
  std::string AdUnitId;
  std::string AdFormat;  // "BANNER", "INTER", "REWARDED", "AOA", "MREC", "COLLAPSIBLE_BANNER", ...
  std::optional<std::string> AdSource;        // the network that served it, when known
  std::optional<std::string> AdSourceUnitId;  // that network's own placement id, when known
  double Value = 0;                           // revenue as the network reports it
  std::string Currency;                       // "USD"
};

}  // namespace services
