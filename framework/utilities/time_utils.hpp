#pragma once

#include "platform/core/date_time.hpp"
#include "platform/core/system_clock.hpp"

namespace framework {

class TimeUtils {
 public:
  TimeUtils() = delete;

  static constexpr platform::DateTime EpochTime = platform::DateTime::UnixEpoch();

  // Milliseconds (with fractions) from EpochTime to the clock's universal time now: a Unix time
  // stamp in milliseconds, whatever the name says.
  static double LocalMilliSeconds(const platform::ISystemClock& clock) {
    return (clock.UtcNow() - EpochTime).TotalMilliseconds();
  }
};

}  // namespace framework
