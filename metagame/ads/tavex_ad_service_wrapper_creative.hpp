#pragma once

#include <functional>
#include <string>

#include "metagame/ads/tavex_ad_service_wrapper.hpp"

namespace metagame {

// The ad policy of capture builds: no ad ever shows, and every request succeeds at once. No
// installer registers it.
class TavexAdServiceWrapperCreative final : public TavexAdServiceWrapper {
 public:
  using TavexAdServiceWrapper::TavexAdServiceWrapper;

  void ShowBannerAd(int /*width*/ = 320, int /*height*/ = 50,
                    bool /*forceShowMediation*/ = false) override {}
  void HideBannerAd() override {}
  bool ShowInterstitialAd(const std::string& /*place*/,
                          std::function<void(bool)> onShowInterstitialFinished = {},
                          bool /*force*/ = false) override {
    if (onShowInterstitialFinished) onShowInterstitialFinished(true);
    return false;
  }
  void ShowRewardedAd(const std::string& /*place*/, std::function<void()> onComplete,
                      std::function<void()> /*onFail*/ = {}) override {
    if (onComplete) onComplete();
  }
  bool IsRewardedAdReady(const std::string& /*place*/) override { return true; }
};

}  // namespace metagame
