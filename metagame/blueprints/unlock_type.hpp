#pragma once

#include <cstdint>

#include "tables/enum_members.hpp"

namespace metagame {

// The ways an item can be obtained, as a set of flags (IAP is 2: the value 1 has no name).
enum class UnlockType : std::int32_t {
  None = 0,
  IAP = 2,
  SoftCurrency = 4,
  Ads = 8,
  Progression = 16,
  Gift = 32,
  DailyReward = 64,
  LuckySpin = 128,
  StartedPack = 256,
  Shard = 512,
  All = -1,
  Default = 318,  // IAP, SoftCurrency, Ads, Progression, Gift and StartedPack
};
TABLES_ENUM(UnlockType, None, IAP, SoftCurrency, Ads, Progression, Gift, DailyReward, LuckySpin,
            StartedPack, Shard, All, Default);

constexpr UnlockType operator|(UnlockType a, UnlockType b) {
  return static_cast<UnlockType>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
// True when the two sets share a flag.
constexpr bool SharesFlag(UnlockType a, UnlockType b) {
  return (static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b)) != 0;
}

}  // namespace metagame
