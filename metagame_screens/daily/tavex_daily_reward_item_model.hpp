#pragma once

#include "metagame/blueprints/tavex_daily_reward_record.hpp"
#include "metagame/blueprints/tavex_reward_record.hpp"
#include "metagame/data/reward_status.hpp"

namespace metagame_screens {

// One reward of a day, with the day's state.
struct TavexDailyRewardItemModel {
  const metagame::TavexDailyRewardRecord* DailyRewardRecord = nullptr;
  const metagame::TavexRewardRecord* RewardRecord = nullptr;
  metagame::RewardStatus RewardStatus = metagame::RewardStatus::Locked;
  bool IsGetWithAds = false;
};

}  // namespace metagame_screens
