#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "metagame/ads/ad_policy_fakes.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"

namespace metagame::testing {

// An ad policy that writes every request ("inter BtnExit", "rewarded GetItReward"), finishes
// each interstitial at once (shown or not, as `interstitialShown` says) and keeps the last
// rewarded ad until the test completes or skips it. Ads count as removed once the fake network
// says so.
class RecordingAdPolicy final : public TavexAdServiceWrapper {
 public:
  RecordingAdPolicy() : RecordingAdPolicy(std::make_shared<CallLog>()) {}

  bool ShowInterstitialAd(const std::string& place,
                          std::function<void(bool)> onShowInterstitialFinished = {},
                          bool force = false) override {
    calls.push_back(std::string("inter ").append(place).append(force ? " forced" : ""));
    if (holdInterstitials) {
      heldInterstitial_ = std::move(onShowInterstitialFinished);
      return false;
    }
    if (onShowInterstitialFinished) onShowInterstitialFinished(interstitialShown);
    return interstitialShown;
  }
  void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                      std::function<void()> onFail = {}) override {
    calls.push_back(std::string("rewarded ").append(place));
    pendingRewarded_ = true;
    completeRewarded_ = std::move(onComplete);
    failRewarded_ = std::move(onFail);
  }
  bool IsRewardedAdReady(const std::string&) override { return true; }

  // The pending rewarded ad is watched to its end (or closed early); false when none is pending.
  bool CompleteRewarded() { return Finish(true); }
  bool SkipRewarded() { return Finish(false); }
  // The held interstitial ends, `shown` or not.
  void FinishInterstitial(bool shown) {
    if (auto finished = std::exchange(heldInterstitial_, nullptr)) finished(shown);
  }
  void SetRemovedAds(bool removed) { network_->removed = removed; }

  std::vector<std::string> calls;
  bool interstitialShown = false;
  // Interstitials wait for FinishInterstitial instead of ending at once.
  bool holdInterstitials = false;

 private:
  explicit RecordingAdPolicy(std::shared_ptr<CallLog> log)
      : RecordingAdPolicy(log, std::make_shared<FakeAdService>("Fake", *log)) {}
  RecordingAdPolicy(std::shared_ptr<CallLog> log, std::shared_ptr<FakeAdService> network)
      : TavexAdServiceWrapper(nullptr, nullptr, nullptr, {network}, {}, nullptr, nullptr, {},
                              nullptr, nullptr, nullptr, nullptr, nullptr, {}, nullptr),
        log_(std::move(log)),
        network_(std::move(network)) {}

  bool Finish(bool completed) {
    if (!std::exchange(pendingRewarded_, false)) return false;
    auto onComplete = std::exchange(completeRewarded_, nullptr);
    auto onFail = std::exchange(failRewarded_, nullptr);
    if (auto& run = completed ? onComplete : onFail) run();
    return true;
  }

  std::shared_ptr<CallLog> log_;
  std::shared_ptr<FakeAdService> network_;
  bool pendingRewarded_ = false;
  std::function<void()> completeRewarded_;
  std::function<void()> failRewarded_;
  std::function<void(bool)> heldInterstitial_;
};

}  // namespace metagame::testing
