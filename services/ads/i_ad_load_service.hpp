#pragma once

#include <string>
#include <string_view>

#include "services/ads/settings/ad_network_settings.hpp"

namespace services {

// The loading side of an ad network service, used by the preload service.
class IAdLoadService {
 public:
  virtual ~IAdLoadService() = default;

  virtual std::string AdPlatform() const = 0;
  // The class name of the service, as analytics reports the mediation ("AdMobWrapper").
  virtual std::string_view ServiceClassName() const = 0;
  virtual const services::AdNetworkSettings& AdNetworkSettings() const = 0;
  virtual bool IsRewardedAdReady(const std::string& place) = 0;
  virtual bool IsInterstitialAdReady(const std::string& place) = 0;
  virtual bool IsRemoveAds() const = 0;
  virtual void LoadRewardAds(const std::string& place) = 0;
  virtual bool TryGetRewardPlacementId(const std::string& placement, std::string& id) const = 0;
  virtual void LoadInterstitialAd(const std::string& place) = 0;
  virtual bool TryGetInterstitialPlacementId(const std::string& placement,
                                             std::string& id) const = 0;
};

}  // namespace services
