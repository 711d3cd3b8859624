#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/monotonic_clock.hpp"
#include "platform/core/stopwatch.hpp"

namespace services {

// A real-time stopwatch that its manager pauses while the application is in the background.
class UnScaleInGameStopWatch {
 public:
  // Running from zero.
  explicit UnScaleInGameStopWatch(std::shared_ptr<const platform::IMonotonicClock> clock);

  // Back to zero and running.
  void Reset();
  void Pause();
  // Continues from where it paused.
  void Resume();
  std::int64_t GetTime() const { return stopwatch_.ElapsedMilliseconds(); }
  bool IsPaused() const { return isPaused_; }

 private:
  platform::Stopwatch stopwatch_;
  bool isPaused_ = false;
};

}  // namespace services
