#pragma once

#include "platform/core/reflect.hpp"
#include "services/ads/settings/ad_network_settings.hpp"

namespace services {

// The AdMob settings the AdMob services read. The services load every format with its default
// id; the custom maps label preload requests and are checked for duplicates at start-up.
class AdMobSettings final : public AdNetworkSettings {
 public:
  const AdId& DefaultBannerAdId() const { return mDefaultBannerAdId; }
  const AdId& CollapsibleBannerAdId() const { return mCollapsibleBannerAdId; }
  const AdId& DefaultInterstitialAdId() const { return mDefaultInterstitialAdId; }
  const AdId& DefaultRewardedAdId() const { return mDefaultRewardedAdId; }
  const AdId& AOAAdId() const { return mAoaAdId; }
  bool IsAdaptiveBannerEnabled() const { return mIsAdaptiveBannerEnabled; }

  AdId mDefaultBannerAdId;
  AdId mCollapsibleBannerAdId;
  AdId mDefaultInterstitialAdId;
  AdId mDefaultRewardedAdId;
  AdId mAoaAdId;
  bool mIsAdaptiveBannerEnabled = true;
};
REFLECT(AdMobSettings, mDefaultBannerAdId, mCollapsibleBannerAdId, mDefaultInterstitialAdId,
        mDefaultRewardedAdId, mAoaAdId, mCustomBannerAdIds, mCustomInterstitialAdIds,
        mCustomRewardedAdIds, mIsAdaptiveBannerEnabled);

}  // namespace services
