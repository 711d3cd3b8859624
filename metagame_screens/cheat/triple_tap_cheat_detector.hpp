#pragma once

#include "metagame_screens/cheat/i_cheat_detector.hpp"

namespace metagame_screens {

// Three presses of the primary pointer, each less than `tapThreshold` unscaled seconds after the
// one before; a longer pause starts the count again.
class TripleTapCheatDetector final : public ICheatDetector {
 public:
  explicit TripleTapCheatDetector(double tapThreshold) : tapThreshold(tapThreshold) {}

  bool Check() override;

 private:
  int tapCount = 0;
  double lastTapTime = -1e9;
  double tapThreshold;
};

}  // namespace metagame_screens
