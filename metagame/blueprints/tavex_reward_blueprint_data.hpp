#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace metagame {

// One reward of an in-app pack.
struct TavexRewardBlueprintData {
  // A currency id, an item id or a reward executor's id ("remove_ads").
  std::string RewardId;
  int RewardValue = 0;
  // Above 0 the reward is also kept as a repeated reward of the pack.
  int Repeat = 0;
  std::string RewardIcon;
  std::string RewardContent;
  std::string AddressableFlyingItem;
};
REFLECT(TavexRewardBlueprintData, RewardId, RewardValue, Repeat, RewardIcon, RewardContent,
        AddressableFlyingItem);

}  // namespace metagame
