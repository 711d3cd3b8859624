#pragma once

#include <memory>

#include "platform/core/frame_loop.hpp"
#include "platform/core/monotonic_clock.hpp"
#include "platform/core/system_clock.hpp"

namespace app {

// The clocks the game reads: the device's wall clock and the stopwatch clock. A test hands in
// manual ones.
struct GameClocks {
  std::shared_ptr<platform::ISystemClock> system = std::make_shared<platform::SystemClock>();
  std::shared_ptr<platform::IMonotonicClock> monotonic =
      std::make_shared<platform::SteadyMonotonicClock>();

  // The clocks of a headless run: from the device's time now, both move with the frames only,
  // so a run lives in game time and its waits last frames, not the moments the machine takes
  // to step them.
  static GameClocks OfFrames(const platform::FrameLoop& loop);
};

}  // namespace app
