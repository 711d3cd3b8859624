/*
 * Carries one level number; the explicit constructor prevents silent conversion from int.
 */
#pragma once

namespace metagame {

struct LevelStartedSignal {
  LevelStartedSignal() = default;
  explicit LevelStartedSignal(int level) : Level(level) {}

  int Level = 0;
};

}  // namespace metagame
