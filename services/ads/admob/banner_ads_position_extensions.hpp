#pragma once

#include "platform/sdk/ads_mobile/mobile_ads_types.hpp"
#include "services/ads/banner_ads_position.hpp"

namespace services {

class BannerAdsPositionExtensions {
 public:
  BannerAdsPositionExtensions() = delete;

  // The Mobile Ads position of the same name; Bottom for a value outside the anchors.
  static platform::sdk::ads_mobile::AdPosition ToAdMobAdPosition(BannerAdsPosition position) {
    const auto value = static_cast<int>(position);
    if (value < 0 || value > 5) return platform::sdk::ads_mobile::AdPosition::Bottom;
    return static_cast<platform::sdk::ads_mobile::AdPosition>(value);
  }
};

}  // namespace services
