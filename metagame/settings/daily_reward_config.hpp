#pragma once

#include <string>
#include <vector>

#include "metagame/settings/int_to_boolean_serializable.hpp"
#include "metagame/settings/pre_receive_daily_reward_strategy.hpp"
#include "platform/core/reflect.hpp"

namespace metagame {

// The daily reward popup's settings.
struct DailyRewardConfig {
  // Queue the popup only on the screens named in screenTriggerIds (else on the home screens).
  bool isCustomScreenTrigger = false;
  std::vector<std::string> screenTriggerIds;
  PreReceiveDailyRewardStrategy preReceiveDailyRewardStrategy = PreReceiveDailyRewardStrategy::None;
  bool showOnFirstOpen = false;
  // For Custom: per day number, whether it may be taken early.
  IntToBooleanSerializable preReceiveConfig;
  std::string dailyRewardAdPlacementId = "DailyReward";
  std::string notificationId = "daily_reward";
};
REFLECT(DailyRewardConfig, isCustomScreenTrigger, screenTriggerIds, preReceiveDailyRewardStrategy,
        showOnFirstOpen, preReceiveConfig, dailyRewardAdPlacementId, notificationId);

}  // namespace metagame
