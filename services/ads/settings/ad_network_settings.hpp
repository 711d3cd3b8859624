#pragma once

#include "services/ads/settings/ad_placement.hpp"
#include "services/ads/settings/ad_placement_json.hpp"
#include "services/ads/settings/cross_platform_id.hpp"
#include "services/ads/settings/serializable_dictionary.hpp"

namespace services {

// Ad unit ids by placement.
using Dictionary_AdPlacement_AdId = SerializableDictionary<AdPlacement, AdId, AdPlacementHash>;

// The authored settings of one ad network: the custom unit ids per placement of each format.
class AdNetworkSettings {
 public:
  virtual ~AdNetworkSettings() = default;
  const Dictionary_AdPlacement_AdId& CustomBannerAdIds() const { return mCustomBannerAdIds; }
  const Dictionary_AdPlacement_AdId& CustomInterstitialAdIds() const {
    return mCustomInterstitialAdIds;
  }
  const Dictionary_AdPlacement_AdId& CustomRewardedAdIds() const { return mCustomRewardedAdIds; }

  Dictionary_AdPlacement_AdId mCustomBannerAdIds;
  Dictionary_AdPlacement_AdId mCustomInterstitialAdIds;
  Dictionary_AdPlacement_AdId mCustomRewardedAdIds;
};

}  // namespace services
