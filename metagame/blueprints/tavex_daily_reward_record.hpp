#pragma once

#include <string>

#include "metagame/blueprints/tavex_reward_record.hpp"
#include "platform/core/reflect.hpp"
#include "tables/blueprint_by_row.hpp"

namespace metagame {

// One day of the daily-reward cycle (day 1 first) with the rewards granted together.
struct TavexDailyRewardRecord {
  int Day = 0;
  std::string PackImage;
  tables::BlueprintByRow<std::string, TavexRewardRecord> Reward;
};
REFLECT(TavexDailyRewardRecord, Day, PackImage, Reward);

}  // namespace metagame
