#pragma once

#include <functional>
#include <string>

#include "services/ads/banner_ads_position.hpp"

namespace services {

// A full ad network service, as the ad policy uses it.
class IAdServices {
 public:
  virtual ~IAdServices() = default;

  // The platform id written into AdInfo.AdPlatform.
  virtual std::string AdPlatform() const = 0;
  virtual bool IsAdsInitialized() const = 0;
  // The default banner at the anchor, at the size in device-independent units.
  virtual void ShowBannerAd(BannerAdsPosition bannerAdsPosition, int width, int height) = 0;
  // Hides the banner, keeping it.
  virtual void HideBannedAd() = 0;
  virtual void DestroyBannerAd() = 0;
  virtual bool IsInterstitialAdReady(const std::string& place) = 0;
  virtual void ShowInterstitialAd(const std::string& place) = 0;
  virtual bool IsRewardedAdReady(const std::string& place) = 0;
  // onCompleted runs when the player earned the reward, onFailed when the ad ended without it;
  // either may be empty.
  virtual void ShowRewardedAd(const std::string& place, std::function<void()> onCompleted,
                              std::function<void()> onFailed) = 0;
  // Records on the device that ads are removed.
  virtual void RemoveAds() = 0;
  virtual bool IsRemoveAds() const = 0;
};

}  // namespace services
