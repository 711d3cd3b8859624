/*
 * Reads the wall clock as universal time and derives local time from it, while the manual clock
 * stores universal time whatever kind it is given.
 */
#include "platform/core/system_clock.hpp"

#include <chrono>

namespace platform {
DateTime SystemClock::UtcNow() const {
  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  // One tick is 100 ns; the cast truncates whatever a finer system clock adds.
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
          sinceEpoch);
  return DateTime::UnixEpoch().AddTicks(ticks.count());
}

DateTime SystemClock::Now() const { return UtcNow().ToLocalTime(); }

ManualSystemClock::ManualSystemClock()
    : ManualSystemClock(DateTime(2026, 1, 1, DateTimeKind::Utc)) {}

ManualSystemClock::ManualSystemClock(DateTime now) { SetNow(now); }

void ManualSystemClock::SetNow(DateTime now) {
  // An unspecified value keeps its digits and is only marked Utc: 12:00 stays 12:00.
  utcNow_ = now.Kind() == DateTimeKind::Local ? now.ToUniversalTime()
                                              : DateTime::SpecifyKind(now, DateTimeKind::Utc);
}

}  // namespace platform
