#pragma once

#include <functional>

#include "platform/core/frame_loop.hpp"

namespace platform {

// A frame loop for tests, on a manual clock.
class TestLoop : public FrameLoop {
 public:
  static constexpr double kFrame = 1.0 / 60.0;

  // Runs frames until `seconds` have passed on the unscaled clock.
  void RunFor(double seconds, double frame = kFrame);
  // Runs frames until `done` holds (tested before each frame); false after `maxFrames`. When the
  // main thread waits only for worker threads or outside work, it blocks until they post back
  // instead of spinning frames.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 10'000, double frame = kFrame);
};

}  // namespace platform
