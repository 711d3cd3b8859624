#pragma once

#include <string_view>

namespace services {

// The player-preference marks of removed ads.
struct RemoveAdsKeys {
  // The AppLovin MAX service (and the dummy service).
  static constexpr std::string_view MaxRemoveAdsKey = "EM_REMOVE_ADS";
  static constexpr int MaxRemoveAdsValue = -1;
  // The AdMob service.
  static constexpr std::string_view AdMobRemoveAdsKey = "ADMOB_REMOVE_ADS";
  static constexpr int AdMobRemoveAdsValue = 1;
};

}  // namespace services
