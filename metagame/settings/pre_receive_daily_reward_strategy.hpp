#pragma once

#include <cstdint>

namespace metagame {

// Which locked days may be taken early with a rewarded ad.
enum class PreReceiveDailyRewardStrategy : std::int32_t { None = 0, NextDay = 1, Custom = 2 };

}  // namespace metagame
