/*
 * Counts quick presses on unscaled time, so the gesture also works while the game is paused by
 * time scale.
 */
#include "metagame_screens/cheat/triple_tap_cheat_detector.hpp"

#include "platform/core/frame_loop.hpp"
#include "platform/input/input.hpp"

namespace metagame_screens {

bool TripleTapCheatDetector::Check() {
  const double now = platform::FrameLoop::Current().UnscaledTime();
  bool completed = false;
  if (platform::input::Input::Current().GetMouseButtonDown(0)) {
    // With a threshold of 0.5, presses at 0, 0.3 and 0.9 s count 1, 2, 1.
    tapCount = now - lastTapTime < tapThreshold ? tapCount + 1 : 1;
    lastTapTime = now;
    if (tapCount == 3) {
      tapCount = 0;
      completed = true;
    }
  }
  if (now - lastTapTime > tapThreshold) tapCount = 0;
  return completed;
}

}  // namespace metagame_screens
