#pragma once

#include "services/ads/banner_ads_position.hpp"

namespace services {

class ICollapsibleBannerAd {
 public:
  virtual ~ICollapsibleBannerAd() = default;
  // With a new request id when useNewGuid is true.
  virtual void ShowCollapsibleBannerAd(bool useNewGuid, BannerAdsPosition bannerAdsPosition) = 0;
  virtual void DestroyCollapsibleBannerAd() = 0;
};

}  // namespace services
