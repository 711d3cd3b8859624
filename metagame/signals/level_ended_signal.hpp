#pragma once

#include <string>

#include "platform/core/ordered_map.hpp"

namespace metagame {

// A level ended; Time is the play time the caller passed, in seconds.
struct LevelEndedSignal {
  int Level = 0;
  bool IsWin = false;
  int Time = 0;
  platform::OrderedMap<std::string, int> CurrentIdToValue;
};

}  // namespace metagame
