#pragma once

#include <cstdint>

#include "platform/core/frame_loop.hpp"
#include "platform/core/monotonic_clock.hpp"

namespace app {

// A stopwatch clock that moves only with the frames (the loop's real time).
class FrameMonotonicClock final : public platform::IMonotonicClock {
 public:
  explicit FrameMonotonicClock(const platform::FrameLoop& loop) : loop_(loop) {}

  std::int64_t NowMilliseconds() const override { return loop_.RealtimeMilliseconds(); }

 private:
  const platform::FrameLoop& loop_;
};

}  // namespace app
