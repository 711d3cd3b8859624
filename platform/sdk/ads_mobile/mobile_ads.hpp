#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/ads_mobile/banner_view.hpp"
#include "platform/sdk/ads_mobile/full_screen_ad.hpp"

namespace platform::sdk::ads_mobile {

// The answer to a load: the ad, or the error.
template <class Ad>
using AdLoadCallback = std::function<void(std::shared_ptr<Ad> ad, std::optional<AdError> error)>;

// The Google Mobile Ads SDK as the ad services use it. The SDK raises its callbacks and ad events
// on a thread of its own unless told to raise them on the main thread; the option counts when a
// callback is delivered. Loads may start before initialisation ends; several loads of one unit
// run side by side and complete in any order.
class IMobileAds {
 public:
  virtual ~IMobileAds() = default;

  virtual void SetRaiseAdEventsOnMainThread(bool onMainThread) = 0;
  virtual void Initialize(std::function<void()> onInitialized) = 0;

  // The anchored adaptive banner size for the current orientation at `width`.
  virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;
  virtual std::shared_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                        AdPosition position) = 0;

  virtual void LoadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                  AdLoadCallback<IInterstitialAd> onLoaded) = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                              AdLoadCallback<IRewardedAd> onLoaded) = 0;
  virtual void LoadAppOpenAd(const std::string& adUnitId, const AdRequest& request,
                             AdLoadCallback<IAppOpenAd> onLoaded) = 0;
};

}  // namespace platform::sdk::ads_mobile
