#pragma once

#include <functional>

#include "metagame/blueprints/tavex_daily_reward_record.hpp"
#include "metagame/data/reward_status.hpp"

namespace metagame_screens {

class TavexDailyRewardPackPresenter;

// One day of the daily reward grid. The popup and the grid share it, so a status the popup
// changes shows at the next refresh.
struct TavexDailyRewardPackModel {
  const metagame::TavexDailyRewardRecord* DailyRewardRecord = nullptr;
  metagame::RewardStatus RewardStatus = metagame::RewardStatus::Locked;
  // The day may be taken early for a rewarded ad.
  bool IsGetWithAds = false;
  std::function<void(TavexDailyRewardPackPresenter&)> OnClick;
};

}  // namespace metagame_screens
