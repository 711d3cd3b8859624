#pragma once

#include "framework/di/kovix_utils.hpp"
#include "metagame_screens/daily/daily_reward_animation_helper.hpp"
#include "metagame_screens/daily/tavex_daily_reward_item_view_helper.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_view_helper.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// The daily reward popup's replaceable parts: each view binder and the claim animation hooks as
// one instance, through the game's subclass among `Discovered` when it has one.
class TavexDailyRewardKovix {
 public:
  TavexDailyRewardKovix() = delete;

  template <class Discovered = platform::di::Types<>>
  static void RegisterDailyReward(platform::di::ContainerBuilder& builder) {
    framework::KovixUtils::RegisterFromDerivedType<TavexDailyRewardItemViewHelper, Discovered>(
        builder);
    framework::KovixUtils::RegisterFromDerivedType<TavexDailyRewardPackViewHelper, Discovered>(
        builder);
    framework::KovixUtils::RegisterFromDerivedType<DailyRewardAnimationHelper, Discovered>(builder);
  }
};

}  // namespace metagame_screens
