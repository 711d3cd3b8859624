/*
 * Builds spans from fractional counts of a unit through one helper, which rounds to whole
 * milliseconds and rejects values out of range before it computes ticks.
 */
#include "platform/core/time_span.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace platform {
namespace {

// value * millisecondsPerUnit, rounded half away from zero to whole milliseconds.
TimeSpan Interval(double value, double millisecondsPerUnit) {
  if (std::isnan(value)) throw std::out_of_range("TimeSpan: the value is not a number");
  // The cast below truncates, so half is added on the value's own side of zero: 1.5 ms becomes 2.0
  // and gives 2, -1.5 becomes -2.0 and gives -2.
  const double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
  // Counted in milliseconds, so that multiplying by the ticks in one cannot overflow. Infinite
  // values fail the range test as well.
  constexpr double kLimit =
      static_cast<double>(std::numeric_limits<std::int64_t>::max() / TimeSpan::TicksPerMillisecond);
  if (!(millis < kLimit && millis > -kLimit)) throw std::out_of_range("TimeSpan: too long");
  return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

}  // namespace

TimeSpan TimeSpan::FromDays(double days) { return Interval(days, 86'400'000.0); }
TimeSpan TimeSpan::FromHours(double hours) { return Interval(hours, 3'600'000.0); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return Interval(minutes, 60'000.0); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return Interval(seconds, 1000.0); }
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return Interval(milliseconds, 1.0); }

}  // namespace platform
