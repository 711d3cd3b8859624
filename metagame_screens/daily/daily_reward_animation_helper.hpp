#pragma once

#include "platform/core/task.hpp"

namespace metagame_screens {

class TavexDailyRewardPopupPresenter;

// The claim's animation hooks, around the grant; a game animates a claim by subclassing it.
class DailyRewardAnimationHelper {
 public:
  virtual ~DailyRewardAnimationHelper() = default;
  virtual platform::Task<> PlayPreClaimRewardAnimation(TavexDailyRewardPopupPresenter& popup) {
    (void)popup;
    return platform::CompletedTask();
  }
  virtual platform::Task<> PlayPostClaimRewardAnimation(TavexDailyRewardPopupPresenter& popup) {
    (void)popup;
    return platform::CompletedTask();
  }
};

}  // namespace metagame_screens
