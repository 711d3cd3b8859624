#pragma once

#include <cstdint>

#include "platform/core/reflect.hpp"

namespace metagame {

// The player's state of one level.
class LevelData {
 public:
  enum class Status : std::int32_t { Locked = 0, Passed = 1, Skipped = 2 };

  LevelData() = default;
  LevelData(int level, Status levelStatus, int loseCount, int winCount, int starCount)
      : Level(level),
        LevelStatus(levelStatus),
        StarCount(starCount),
        LoseCount(loseCount),
        WinCount(winCount) {}

  int Level = 0;
  Status LevelStatus = Status::Locked;
  // Kept in the stored format; nothing changes them.
  int StarCount = 0;
  int LoseCount = 0;
  int WinCount = 0;
};
REFLECT(LevelData, Level, LevelStatus, StarCount, LoseCount, WinCount);

}  // namespace metagame
