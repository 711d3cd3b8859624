#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "metagame/ads/tavex_ad_service_wrapper.hpp"

namespace game_screens::testkit {

// The ad policy as the game's screens see it, with the rewarded ad under the test's control:
// each request is recorded and waits until the test completes or skips it.
class ScriptedAdServiceWrapper final : public metagame::TavexAdServiceWrapper {
 public:
  ScriptedAdServiceWrapper()
      : TavexAdServiceWrapper(nullptr, nullptr, nullptr, {}, {}, nullptr, nullptr, {}, nullptr,
                              nullptr, nullptr, nullptr, nullptr, {}, nullptr) {}

  void ShowRewardedAd(const std::string& place, std::function<void()> onComplete,
                      std::function<void()> onFail) override {
    rewardedPlacements.push_back(place);
    pendingComplete_ = std::move(onComplete);
    pendingFail_ = std::move(onFail);
  }

  // The player watched the ad to its end.
  void CompleteRewarded() {
    pendingFail_ = nullptr;
    if (auto done = std::exchange(pendingComplete_, nullptr)) done();
  }
  // The player closed the ad early (or it failed).
  void SkipRewarded() {
    pendingComplete_ = nullptr;
    if (auto fail = std::exchange(pendingFail_, nullptr)) fail();
  }

  std::vector<std::string> rewardedPlacements;

 private:
  std::function<void()> pendingComplete_;
  std::function<void()> pendingFail_;
};

}  // namespace game_screens::testkit
