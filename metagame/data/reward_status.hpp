#pragma once

#include <cstdint>

namespace metagame {

// One day slot of the daily reward.
enum class RewardStatus : std::int32_t { Locked = 0, Unlocked = 1, Claimed = 2 };

}  // namespace metagame
