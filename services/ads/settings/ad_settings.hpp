/*
 * Describes the authored ad settings as public fields listed in REFLECT for the JSON layer, with
 * getters over some of them for code that only reads. The initializers are the values in force
 * when the asset is absent. The settings of the two ad networks are nested objects, and capping
 * times are keyed by placement name.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/reflect.hpp"
#include "services/ads/banner_ads_position.hpp"
#include "services/ads/settings/ad_mob_settings.hpp"
#include "services/ads/settings/app_lovin_settings.hpp"
#include "services/ads/settings/serializable_dictionary.hpp"

namespace services {

enum class BannerLoadStrategy : std::int32_t { Instantiate = 0, AfterLoading = 1, Manually = 2 };

// A per-placement interstitial capping time in seconds.
struct CustomCappingTime {
  // Reads the Android value only; IosCapping is carried along with the asset.
  int GetCappingTime() const { return AndroidCapping; }

  int IosCapping = 0;
  int AndroidCapping = 0;
};
REFLECT(CustomCappingTime, IosCapping, AndroidCapping);

using Dictionary_AdPlacement_CappingTime = SerializableDictionary<std::string, CustomCappingTime>;

// The authored ad settings. The network switches switch nothing: both ad networks always run.
class AdSettings {
 public:
  BannerAdsPosition BannerPosition() const { return mBannerPosition; }
  bool EnableInterCappingTimeFocus() const { return enableInterCappingTimeFocus; }
  bool EnableBreakAds() const { return enableBreakAds; }
  const std::string& IntersInsteadAoaResumePlacement() const {
    return mIntersInsteadAoaResumePlacement;
  }
  // The return type is qualified because inside this class the plain name finds this method and
  // not the enum.
  services::BannerLoadStrategy BannerLoadStrategy() const { return bannerLoadStrategy; }
  const AdMobSettings& AdMob() const { return mAdMob; }
  const AppLovinSettings& AppLovin() const { return mAppLovin; }

  bool autoRequestATT = true;
  bool customAtt = false;
  std::string attScenePath = "Assets/Scenes/ATTScene.envo";
  BannerAdsPosition mBannerPosition = BannerAdsPosition::Bottom;
  bool enableInterCappingTimeFocus = false;
  bool enableBreakAds = false;
  // A named placement has no fallback to the default ad unit, so this name needs its own entry
  // among the custom interstitial ids; the content test checks that "inter_aoa" has one.
  std::string mIntersInsteadAoaResumePlacement = "inter_aoa";
  // Before "::" only types and namespaces are looked up, so the unqualified name in the
  // initializer still means the enum.
  services::BannerLoadStrategy bannerLoadStrategy = BannerLoadStrategy::AfterLoading;
  Dictionary_AdPlacement_CappingTime CustomInterstitialCappingTime;
  bool mEnableCollapsibleBanner = false;
  bool mCollapsibleRefreshOnScreenShow = true;
  std::vector<std::string> mCollapsibleIgnoreRefreshOnScreens;
  bool enableAdMob = false;
  AdMobSettings mAdMob;
  bool enableAppLovin = false;
  AppLovinSettings mAppLovin;
  bool enableIronSource = false;
  bool enableYandex = false;
  bool enableImmersiveAds = false;
};
REFLECT(AdSettings, autoRequestATT, customAtt, attScenePath, mBannerPosition,
        enableInterCappingTimeFocus, enableBreakAds, mIntersInsteadAoaResumePlacement,
        bannerLoadStrategy, CustomInterstitialCappingTime, mEnableCollapsibleBanner,
        mCollapsibleRefreshOnScreenShow, mCollapsibleIgnoreRefreshOnScreens, enableAdMob, mAdMob,
        enableAppLovin, mAppLovin, enableIronSource, enableYandex, enableImmersiveAds);

}  // namespace services
