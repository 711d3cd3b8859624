#pragma once

#include <functional>
#include <memory>
#include <string>

#include "metagame/ads/tavex_ad_service_wrapper.hpp"

namespace metagame_screens {

// A rewarded ad that pays once per opening of its screen: a tap while the ad shows, or after it
// paid, asks for nothing; an ad skipped or not shown may be tried again. An ad that ends after
// the screen was opened again, or after its owner is gone, pays nothing.
class RewardedOnce {
 public:
  // At each opening of the screen.
  void Reset() {
    ++opening_;
    asked_ = false;
  }

  void Show(metagame::TavexAdServiceWrapper& ads, const std::string& placement,
            std::weak_ptr<const void> owner, std::function<void()> onReward) {
    if (asked_) return;
    asked_ = true;
    const int opening = opening_;
    ads.ShowRewardedAd(
        placement,
        [this, owner, opening, onReward = std::move(onReward)] {
          if (!owner.expired() && opening == opening_) onReward();
        },
        [this, owner, opening] {
          if (!owner.expired() && opening == opening_) asked_ = false;
        });
  }

 private:
  int opening_ = 0;
  bool asked_ = false;
};

}  // namespace metagame_screens
