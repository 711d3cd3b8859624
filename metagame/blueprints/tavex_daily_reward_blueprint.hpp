#pragma once

#include "metagame/blueprints/tavex_daily_reward_record.hpp"
#include "tables/generic_blueprint_reader_by_row.hpp"

namespace metagame {

// The days of one cycle: the number of rows is the number of days.
class TavexDailyRewardBlueprint
    : public tables::GenericBlueprintReaderByRow<int, TavexDailyRewardRecord,
                                                 TavexDailyRewardBlueprint> {
 public:
  static constexpr tables::BlueprintReaderAttribute BlueprintReader{"TavexDailyReward", true};
  static constexpr std::string_view CsvHeaderKey = "Day";
};

}  // namespace metagame
