#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// A clock that never goes back, in milliseconds from an arbitrary origin: for stopwatches and
// load timings. Injected so tests move it by hand.
class IMonotonicClock {
 public:
  virtual ~IMonotonicClock() = default;
  virtual std::int64_t NowMilliseconds() const = 0;
};

class SteadyMonotonicClock final : public IMonotonicClock {
 public:
  std::int64_t NowMilliseconds() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

class ManualMonotonicClock final : public IMonotonicClock {
 public:
  std::int64_t NowMilliseconds() const override { return now_; }
  void Advance(std::int64_t milliseconds) { now_ += milliseconds; }

 private:
  std::int64_t now_ = 0;
};

}  // namespace platform
