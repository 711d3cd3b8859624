/*
 * Represents a duration as one signed 64-bit tick count, from which everything else is computed.
 * Constructors and factories turn units into ticks; accessors turn them back, either as whole
 * components that together make up the span or as fractional totals of a single unit. Values are
 * immutable apart from assignment, and arithmetic returns new ones.
 */
#pragma once

#include <compare>
#include <cstdint>

namespace platform {

// A duration in ticks of 100 ns. Component accessors truncate toward
// zero, so a negative span has negative components.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerMillisecond = 10'000;
  static constexpr std::int64_t TicksPerSecond = 1000 * TicksPerMillisecond;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;
  // Explicit, so a bare integer is not silently taken for a number of ticks.
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}
  constexpr TimeSpan(int hours, int minutes, int seconds)
      : TimeSpan(0, hours, minutes, seconds, 0) {}
  // Parts are simply summed, not held to their usual ranges, so 90 minutes is the same span as 1
  // hour 30 minutes. The 64-bit constants make each product 64 bits wide.
  constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
      : ticks_(days * TicksPerDay + hours * TicksPerHour + minutes * TicksPerMinute +
               seconds * TicksPerSecond + milliseconds * TicksPerMillisecond) {}

  // As the engine's runtime does: the value is rounded to whole milliseconds. A value that is not
  // finite or does not fit throws std::out_of_range.
  static TimeSpan FromDays(double days);
  static TimeSpan FromHours(double hours);
  static TimeSpan FromMinutes(double minutes);
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr int Days() const { return static_cast<int>(ticks_ / TicksPerDay); }
  // Division comes first, then the remainder drops what the larger unit holds: 90 minutes gives 1
  // hour and 30 minutes, -90 minutes gives -1 and -30. Days has no larger unit and so takes no
  // remainder.
  constexpr int Hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
  constexpr int Milliseconds() const {
    return static_cast<int>(ticks_ / TicksPerMillisecond % 1000);
  }

  // Totals express the whole span in one unit: 90 minutes is 1.5 in TotalHours but 1 in Hours.
  // Multiplying by a rounded reciprocal may differ from a division in the last digit.
  constexpr double TotalDays() const { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
  constexpr double TotalMinutes() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMinute);
  }
  constexpr double TotalSeconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerSecond);
  }
  constexpr double TotalMilliseconds() const {
    return static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
  }

  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(a.ticks_ + b.ticks_);
  }
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return TimeSpan(a.ticks_ - b.ticks_);
  }
  // Compares tick counts alone, so 60 minutes equals 1 hour; the default also supplies ==.
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

 private:
  std::int64_t ticks_ = 0;
};

}  // namespace platform
