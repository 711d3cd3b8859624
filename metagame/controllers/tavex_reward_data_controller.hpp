#pragma once

#include <memory>
#include <string>

#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_reward_data.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The repeated rewards of the owned packs.
class TavexRewardDataController final : public ITavexControllerData {
 public:
  using Dependencies = platform::di::Deps<TavexRewardData, platform::ISystemClock>;
  using Interfaces = platform::di::Types<ITavexControllerData>;

  TavexRewardDataController(std::shared_ptr<TavexRewardData> data,
                            std::shared_ptr<platform::ISystemClock> clock);

  // Under the pack: each reward with Repeat above 0 is stored (stamped now) or, when its id is
  // there already, adds its value to the stored entry.
  void AddRepeatedReward(const std::string& packID,
                         const TavexRewardData::RewardMap& rewardIdToData);

 private:
  std::shared_ptr<TavexRewardData> data_;
  std::shared_ptr<platform::ISystemClock> clock_;
};

}  // namespace metagame
