/*
 * Carries a level number and a time, both zero until set.
 */
#pragma once

namespace metagame {

struct LevelSkippedSignal {
  int Level = 0;
  int Time = 0;
};

}  // namespace metagame
