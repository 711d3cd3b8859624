#pragma once

#include <string>

#include "platform/engine/rect_transform.hpp"

namespace metagame {

// Grants the rewards of one reward id in its own way (instead of the inventory's currency or
// item grant).
class ITavexRewardExecutor {
 public:
  virtual ~ITavexRewardExecutor() = default;
  virtual std::string RewardId() const = 0;
  // `startPos` is where a flying reward starts; none for no position.
  virtual void ReceiveReward(int value, platform::RectTransform* startPos) = 0;
};

}  // namespace metagame
