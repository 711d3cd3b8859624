#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "services/ads/settings/ad_network_settings.hpp"

namespace services {

// The AppLovin MAX settings. The SDK key is a secret of the app's account: it comes from the
// authored asset only and is never logged.
class AppLovinSettings final : public AdNetworkSettings {
 public:
  const std::string& SDKKey() const { return mSDKKey; }
  bool IsAdaptiveBanner() const { return isAdaptiveBanner; }
  const AdId& DefaultBannerAdId() const { return mDefaultBannerAdId; }
  const AdId& DefaultInterstitialAdId() const { return mDefaultInterstitialAdId; }
  const AdId& DefaultRewardedAdId() const { return mDefaultRewardedAdId; }
  const AdId& DefaultAOAAdId() const { return mAOAAdId; }
  const Dictionary_AdPlacement_AdId& MRECAdIds() const { return mRECAdIds; }

  bool EnableMAXAdReview = false;
  bool mEnableAPS = false;
  bool isAdaptiveBanner = true;
  std::string mSDKKey;
  AdId mDefaultBannerAdId;
  AdId mDefaultInterstitialAdId;
  AdId mDefaultRewardedAdId;
  AdId mAOAAdId;
  Dictionary_AdPlacement_AdId mRECAdIds;
};
REFLECT(AppLovinSettings, EnableMAXAdReview, mEnableAPS, isAdaptiveBanner, mSDKKey,
        mDefaultBannerAdId, mDefaultInterstitialAdId, mDefaultRewardedAdId, mAOAAdId, mRECAdIds,
        mCustomBannerAdIds, mCustomInterstitialAdIds, mCustomRewardedAdIds);

}  // namespace services
