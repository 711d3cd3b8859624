#pragma once

#include "platform/core/date_time.hpp"
#include "platform/core/frame_loop.hpp"
#include "platform/core/system_clock.hpp"

namespace app {

// A wall clock that starts at `startUtc` and then moves only with the frames: by the real time
// each frame lasted. A headless run reads it, so what waits on the wall clock waits in frames.
class FrameSystemClock final : public platform::ISystemClock {
 public:
  FrameSystemClock(const platform::FrameLoop& loop, platform::DateTime startUtc)
      : loop_(loop), startUtc_(startUtc) {}

  platform::DateTime Now() const override { return UtcNow().ToLocalTime(); }
  platform::DateTime UtcNow() const override {
    return startUtc_ +
           platform::TimeSpan::FromMilliseconds(static_cast<double>(loop_.RealtimeMilliseconds()));
  }

 private:
  const platform::FrameLoop& loop_;
  platform::DateTime startUtc_;
};

}  // namespace app
