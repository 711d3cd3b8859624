#pragma once

#include <vector>

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "metagame/data/reward_status.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexDailyRewardController;

// The daily reward's day slots (index 0 is day 1).
class TavexDailyRewardData final : public framework::ILocalData, public ITavexLocalData {
 public:
  std::vector<metagame::RewardStatus> RewardStatus;
  // The last day change that unlocked a day; the minimum, so the first check sees a new day.
  platform::DateTime LastRewardedDate;
  // The first time the game was opened; the controller stamps it when it is still unset (the
  // minimum) once the records are live. Stored like every other member.
  platform::DateTime FirstTimeOpenedDate;

  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexDailyRewardController>();
  }
};
REFLECT(TavexDailyRewardData, RewardStatus, LastRewardedDate, FirstTimeOpenedDate);

}  // namespace metagame
