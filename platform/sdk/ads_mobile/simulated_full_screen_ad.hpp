#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/sdk/ad_format.hpp"
#include "platform/sdk/ad_outcome.hpp"
#include "platform/sdk/ads_mobile/full_screen_ad.hpp"

namespace platform::sdk::ads_mobile {

class SimulatedMobileAds;

// A filled full-screen ad of the simulation: ready, then expired or shown, or destroyed.
class SimulatedFullScreenAd : public std::enable_shared_from_this<SimulatedFullScreenAd> {
 public:
  SimulatedFullScreenAd(SimulatedMobileAds& sdk, AdFormat format, std::string adUnitId,
                        AdLoadOutcome fill);
  virtual ~SimulatedFullScreenAd() = default;

  void Expire();

 protected:
  bool Showable() const;
  void Discard();
  FullScreenAdEvents& AdEvents() { return events_; }
  // `onReward` (rewarded ads) runs when the ad closes watched.
  void Present(std::function<void(const Reward&)> onReward);

 private:
  enum class State { Ready, Expired, Shown, Destroyed };

  bool IsDestroyed() const;
  // Raises an event of this ad from the main loop's next pass, unless destroyed by then.
  void Emit(std::function<void(FullScreenAdEvents&)> raise);
  std::string CallName(const char* operation) const;

  SimulatedMobileAds& sdk_;
  const AdFormat format_;
  const std::string adUnitId_;
  const AdLoadOutcome fill_;
  FullScreenAdEvents events_;
  mutable std::mutex mutex_;
  State state_ = State::Ready;
};

// The three ad interfaces over the shared behaviour.
template <class Interface>
class SimulatedAd : public Interface, public SimulatedFullScreenAd {
 public:
  using SimulatedFullScreenAd::SimulatedFullScreenAd;
  bool CanShowAd() const override { return Showable(); }
  void Destroy() override { Discard(); }
  FullScreenAdEvents& Events() override { return AdEvents(); }
};

class SimulatedInterstitialAd final : public SimulatedAd<IInterstitialAd> {
 public:
  using SimulatedAd::SimulatedAd;
  void Show() override { Present(nullptr); }
};

class SimulatedRewardedAd final : public SimulatedAd<IRewardedAd> {
 public:
  using SimulatedAd::SimulatedAd;
  void Show(std::function<void(const Reward&)> onReward) override { Present(std::move(onReward)); }
};

class SimulatedAppOpenAd final : public SimulatedAd<IAppOpenAd> {
 public:
  using SimulatedAd::SimulatedAd;
  void Show() override { Present(nullptr); }
};

}  // namespace platform::sdk::ads_mobile
