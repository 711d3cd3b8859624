#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/time_span.hpp"

namespace platform {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A calendar date and time of day in ticks of 100 ns since 0001-01-01 00:00:00 (proleptic
// Gregorian), with a kind saying whether it is local, universal or unspecified time. Comparison and
// subtraction look at the ticks only, not at the kind. Local time is the device's time zone (the TZ
// rules of the C library). Arithmetic that leaves 0001-01-01 .. 9999-12-31 throws
// std::out_of_range.
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

  constexpr DateTime() = default;  // MinValue
  constexpr explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified)
      : ticks_(ticks >= 0 && ticks <= MaxTicks
                   ? ticks
                   : throw std::out_of_range("DateTime: ticks outside 0001-01-01 .. 9999-12-31")),
        kind_(kind) {}
  DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second,
           DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(MaxTicks); }
  static constexpr DateTime UnixEpoch() {
    return DateTime(621'355'968'000'000'000, DateTimeKind::Utc);
  }
  static constexpr DateTime SpecifyKind(DateTime value, DateTimeKind kind) {
    return DateTime(value.ticks_, kind);
  }
  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  constexpr std::int64_t Ticks() const { return ticks_; }
  constexpr DateTimeKind Kind() const { return kind_; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24); }
  int Minute() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60); }
  int Second() const { return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60); }
  int Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
  }
  ::platform::DayOfWeek DayOfWeek() const;
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % TimeSpan::TicksPerDay); }

  DateTime AddTicks(std::int64_t ticks) const;
  // As the engine's runtime does: the added amount is rounded to whole milliseconds.
  DateTime AddMilliseconds(double milliseconds) const;
  DateTime AddSeconds(double seconds) const;
  DateTime AddMinutes(double minutes) const;
  DateTime AddHours(double hours) const;
  DateTime AddDays(double days) const;

  // An unspecified time converts as if it were of the other kind.
  DateTime ToLocalTime() const;
  DateTime ToUniversalTime() const;
  // Seconds and milliseconds since 1970-01-01 UTC, rounded down.
  std::int64_t ToUnixTimeSeconds() const;
  std::int64_t ToUnixTimeMilliseconds() const;

  // The round-trip form "yyyy-MM-ddTHH:mm:ss.fffffffK": seven fraction digits, then "Z" for
  // universal time, the zone offset ("+07:00") for local time, nothing for unspecified time.
  // This is also the JSON form.
  std::string ToString() const;
  // Invariant custom formats built from yyyy, MM, dd, HH, mm, ss, f..fffffff (1-7 digits) and K;
  // other characters are copied. Other runs of format letters throw std::invalid_argument.
  std::string ToString(std::string_view format) const;

  // Reads the round-trip form, with 0 to 7 fraction digits (none without the point): "Z" gives
  // universal time, an offset gives local time (converted to this device's zone), no suffix gives
  // unspecified time. Anything else, or a date outside the range, gives nullopt.
  static std::optional<DateTime> TryParseRoundTrip(std::string_view text);

  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
  friend constexpr std::strong_ordering operator<=>(DateTime a, DateTime b) {
    return a.ticks_ <=> b.ticks_;
  }
  friend TimeSpan operator-(DateTime a, DateTime b) { return TimeSpan(a.ticks_ - b.ticks_); }
  friend DateTime operator+(DateTime a, TimeSpan b) { return a.AddTicks(b.Ticks()); }
  friend DateTime operator-(DateTime a, TimeSpan b) { return a.AddTicks(-b.Ticks()); }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace platform
