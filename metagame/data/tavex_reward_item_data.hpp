#pragma once

#include <string>
#include <utility>

#include "platform/core/date_time.hpp"
#include "platform/core/reflect.hpp"

namespace metagame {

// One repeated reward of a pack.
class TavexRewardItemData {
 public:
  TavexRewardItemData() = default;
  TavexRewardItemData(int rewardValue, int repeat, std::string addressableFlyingItem)
      : RewardValue(rewardValue),
        Repeat(repeat),
        AddressableFlyingItem(std::move(addressableFlyingItem)) {}

  int RewardValue = 0;
  // Further grants; entries with none left are not kept.
  int Repeat = 0;
  std::string AddressableFlyingItem;
  // Local time the entry was first stored.
  platform::DateTime LastTimeReceive;
};
REFLECT(TavexRewardItemData, RewardValue, Repeat, AddressableFlyingItem, LastTimeReceive);

}  // namespace metagame
