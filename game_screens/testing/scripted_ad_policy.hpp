#pragma once

#include <functional>
#include <string>
#include <vector>

#include "metagame/ads/tavex_ad_service_wrapper.hpp"

namespace game_screens::testkit {

// The ad policy as the game's screens see it, answered by the test: each request is recorded
// ("rewarded BtnOption", "inter BtnExit") with its callbacks kept until the test completes,
// skips or dismisses it.
class ScriptedAdPolicy final : public metagame::TavexAdServiceWrapper {
 public:
  ScriptedAdPolicy()
      : TavexAdServiceWrapper(nullptr, nullptr, nullptr, {}, {}, nullptr, nullptr, {}, nullptr,
                              nullptr, nullptr, nullptr, nullptr, {}, nullptr) {}

  bool ShowInterstitialAd(const std::string& place, std::function<void(bool)> onFinished,
                          bool) override {
    requests.push_back("inter " + place);
    interstitialFinished = std::move(onFinished);
    return false;
  }
  void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                      std::function<void()> onFail) override {
    requests.push_back("rewarded " + place);
    rewardedCompleted = std::move(onComplete);
    rewardedFailed = std::move(onFail);
  }
  bool IsRewardedAdReady(const std::string&) override { return true; }

  // The pending rewarded ad ends watched, or skipped.
  void CompleteRewarded() { Take(rewardedCompleted, rewardedFailed)(); }
  void SkipRewarded() { Take(rewardedFailed, rewardedCompleted)(); }
  // The pending interstitial ends, `shown` or not.
  void FinishInterstitial(bool shown) {
    auto finished = std::exchange(interstitialFinished, nullptr);
    if (finished) finished(shown);
  }

  std::vector<std::string> requests;
  std::function<void()> rewardedCompleted;
  std::function<void()> rewardedFailed;
  std::function<void(bool)> interstitialFinished;

 private:
  static std::function<void()> Take(std::function<void()>& run, std::function<void()>& drop) {
    drop = nullptr;
    auto callback = std::exchange(run, nullptr);
    return callback ? callback : [] {};
  }
};

}  // namespace game_screens::testkit
