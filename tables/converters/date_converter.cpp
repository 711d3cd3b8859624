/*
 * Parses fixed-position date-time text into a tick count and stores it only once every check has
 * passed. Fields are cut at known offsets, checked for range, combined into ticks and shifted to
 * universal time if an offset follows. Each failure returns false and leaves the target untouched.
 */
#include "tables/converters/date_converter.hpp"

#include <cstdint>

#include "platform/core/date_time.hpp"

namespace tables {
namespace {

constexpr std::int64_t kTicksPerSecond = platform::TimeSpan::TicksPerSecond;
constexpr std::int64_t kTicksPerMinute = platform::TimeSpan::TicksPerMinute;

// Reads `count` decimal digits at `at`; -1 when any is not a digit.
int Digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// Reads up to index 19 unchecked, so the caller must test the length first.
bool Separators(std::string_view text) {
  return text[4] == '-' && text[7] == '-' && text[10] == 'T' && text[13] == ':' &&
         text[16] == ':' && text[19] == '.';
}

}  // namespace

bool DateConverter::ConvertFromString(std::string_view text, const TypeDescriptor&,
                                      void* value) const {
  constexpr std::size_t kBody = 27;  // yyyy-MM-ddTHH:mm:ss.fffffff
  if (text.size() < kBody || !Separators(text)) return false;
  const int year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
  const int hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
  const int second = Digits(text, 17, 2), fraction = Digits(text, 20, 7);
  // Digits gives -1 for a non-digit, which the lower bounds catch. DaysInMonth comes last so that
  // it is only asked about a valid year and month.
  if (year < 1 || month < 1 || month > 12 || day < 1 || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59 || fraction < 0 ||
      day > platform::DateTime::DaysInMonth(year, month)) {
    return false;
  }
  std::int64_t offsetTicks = 0;
  auto kind = platform::DateTimeKind::Unspecified;
  const std::string_view suffix = text.substr(kBody);
  if (suffix == "Z") {
    kind = platform::DateTimeKind::Utc;
  } else if (suffix.size() == 6 && (suffix[0] == '+' || suffix[0] == '-') && suffix[3] == ':') {
    const int offsetHours = Digits(suffix, 1, 2), offsetMinutes = Digits(suffix, 4, 2);
    if (offsetHours < 0 || offsetHours > 14 || offsetMinutes < 0 || offsetMinutes > 59) {
      return false;
    }
    // "+02:30" is 150 minutes ahead of universal time. The offset is subtracted below, so 12:00
    // becomes 09:30.
    offsetTicks = (offsetHours * 60 + offsetMinutes) * kTicksPerMinute;
    if (suffix[0] == '-') offsetTicks = -offsetTicks;
    kind = platform::DateTimeKind::Utc;
  } else if (!suffix.empty()) {
    return false;
  }
  // Seven fraction digits count units of 100 nanoseconds, which is one tick, so they are added
  // without scaling.
  const std::int64_t ticks =
      platform::DateTime(year, month, day, hour, minute, second).Ticks() + fraction - offsetTicks;
  const std::int64_t earliest = platform::DateTime(1753, 1, 1).Ticks();
  const std::int64_t latest = platform::DateTime(9999, 12, 31, 23, 59, 59).Ticks();
  // Checked after the offset is applied and before a DateTime is built from the ticks. The upper
  // limit has no fraction, so 23:59:59.0000001 on the last day is refused.
  if (ticks < earliest || ticks > latest) return false;
  *static_cast<platform::DateTime*>(value) = platform::DateTime(ticks, kind);
  return true;
}

}  // namespace tables
