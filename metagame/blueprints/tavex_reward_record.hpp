#pragma once

#include <optional>
#include <string>

#include "platform/core/math.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/math_json.hpp"

namespace metagame {

// One reward of a daily-reward day.
struct TavexRewardRecord {
  // A currency id or an item id.
  std::string RewardId;
  int RewardValue = 0;
  std::string RewardImage;
  // Overrides of the icon's layout; absent keeps the layout's.
  std::optional<platform::Vector2> Position;
  std::optional<platform::Vector2> Size;
  // Shown even while its day is locked.
  bool SpoilReward = false;
  bool ShowValue = false;
};
REFLECT(TavexRewardRecord, RewardId, RewardValue, RewardImage, Position, Size, SpoilReward,
        ShowValue);

}  // namespace metagame
