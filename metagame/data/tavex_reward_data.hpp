/*
 * Keeps repeated rewards in two nested maps, so a reward id needs to be unique only within its
 * pack. The loader resolves the owning controller before it copies stored entries in.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "metagame/data/tavex_reward_item_data.hpp"
#include "platform/core/ordered_map.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexRewardDataController;

// Repeated rewards by pack id, then by reward id.
class TavexRewardData final : public framework::ILocalData, public ITavexLocalData {
 public:
  using RewardMap = platform::OrderedMap<std::string, std::shared_ptr<TavexRewardItemData>>;

  // For example, "starter" leads to a map where "Coin" leads to the reward entry. The entries are
  // shared pointers, so a change through one holder is seen by the others.
  platform::OrderedMap<std::string, RewardMap> PackIdToIdToRewardData;

  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexRewardDataController>();
  }
};
REFLECT(TavexRewardData, PackIdToIdToRewardData);

}  // namespace metagame
