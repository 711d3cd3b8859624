#pragma once

#include <memory>

#include "platform/core/date_time.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/di/deps.hpp"

namespace game {

// A stopwatch of whole seconds on the local clock. It counts from when it was made until it is
// first started, and the total saturates, so stopping an unstarted watch gives a sane figure.
class CounterSystem {
 public:
  using Dependencies = platform::di::Deps<platform::ISystemClock>;

  explicit CounterSystem(std::shared_ptr<platform::ISystemClock> clock);

  void StartTimeCounter();
  void StopTimeCounter();
  int TotalTime() const { return totalTime_; }
  void SetTotalTime(int value) { totalTime_ = value; }

 private:
  std::shared_ptr<platform::ISystemClock> clock_;
  platform::DateTime lastTime_;
  int totalTime_ = 0;
};

}  // namespace game
