#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "platform/core/monotonic_clock.hpp"

namespace platform {

// Measures elapsed time over a monotonic clock, with the usual stopwatch semantics: Start
// while running and Stop while stopped do nothing; elapsed time adds up over runs until Reset.
class Stopwatch {
 public:
  explicit Stopwatch(std::shared_ptr<const IMonotonicClock> clock) : clock_(std::move(clock)) {}

  static Stopwatch StartNew(std::shared_ptr<const IMonotonicClock> clock) {
    Stopwatch watch(std::move(clock));
    watch.Start();
    return watch;
  }

  void Start() {
    if (running_) return;
    startedAt_ = clock_->NowMilliseconds();
    running_ = true;
  }
  void Stop() {
    if (!running_) return;
    elapsed_ += clock_->NowMilliseconds() - startedAt_;
    running_ = false;
  }
  void Reset() {
    elapsed_ = 0;
    running_ = false;
  }
  void Restart() {
    Reset();
    Start();
  }

  bool IsRunning() const { return running_; }
  std::int64_t ElapsedMilliseconds() const {
    return running_ ? elapsed_ + clock_->NowMilliseconds() - startedAt_ : elapsed_;
  }

 private:
  std::shared_ptr<const IMonotonicClock> clock_;
  std::int64_t elapsed_ = 0;
  std::int64_t startedAt_ = 0;
  bool running_ = false;
};

}  // namespace platform
