#pragma once

#include <chrono>

namespace app {

// Paces frames in real time. Each WaitForNextFrame sleeps until one period of the frame rate has
// passed since the previous frame's deadline and gives the real seconds since the previous frame
// began, at most kMaxFrameSeconds so the game does not leap after a stall. A frame that overran
// by more than a period is not caught up: the schedule starts again from now.
class FramePacer {
 public:
  static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

  FramePacer();

  double WaitForNextFrame(int framesPerSecond);

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point frameStart_;
  Clock::time_point deadline_;
};

}  // namespace app
