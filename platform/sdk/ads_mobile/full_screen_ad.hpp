#pragma once

#include <functional>

#include "platform/sdk/ads_mobile/mobile_ads_types.hpp"
#include "platform/sdk/event.hpp"

namespace platform::sdk::ads_mobile {

struct FullScreenAdEvents {
  Event<> opened;
  Event<> closed;
  Event<AdError> failed;  // failed to show
  Event<> clicked;
  Event<> impressionRecorded;
  Event<AdValue> paid;
};

// A loaded full-screen ad: it can show once (CanShowAd is true until then, unless it expires).
// One show's events come in this order: opened, impression recorded, paid, clicked (when the
// player clicks), the reward (rewarded, when watched), closed; or failed alone.
class IFullScreenAd {
 public:
  virtual ~IFullScreenAd() = default;

  virtual bool CanShowAd() const = 0;
  // No event comes after this.
  virtual void Destroy() = 0;
  virtual FullScreenAdEvents& Events() = 0;
};

class IInterstitialAd : public IFullScreenAd {
 public:
  virtual void Show() = 0;
};

class IRewardedAd : public IFullScreenAd {
 public:
  // `onReward` runs when the player has earned the reward, before the ad closes.
  virtual void Show(std::function<void(const Reward&)> onReward) = 0;
};

class IAppOpenAd : public IFullScreenAd {
 public:
  virtual void Show() = 0;
};

}  // namespace platform::sdk::ads_mobile
