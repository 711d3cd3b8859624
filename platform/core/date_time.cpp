/*
 * Converts between a tick count, calendar fields, text and the device's time zone. Ticks and kind
 * are the whole state, and fields are computed from the ticks on each call. Calendar work runs
 * through CivilFromTicks and TicksFromDate, which are inverses of each other. Zone work rests on
 * LocalOffsetAtUtc, which asks the C library for an offset. Formatting and parsing share the
 * unclamped LocalOffsetAtLocal, so that text written in a zone is recognised when read back there.
 */
#include "platform/core/date_time.hpp"

#include <algorithm>
#include <ctime>
#include <stdexcept>

namespace platform {
namespace {

// Entry m is the number of days before month m + 1, so days[m] - days[m - 1] is the length of
// month m, and the thirteenth entry closes the year.
constexpr int kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};
constexpr std::int64_t kUnixEpochTicks = DateTime::UnixEpoch().Ticks();
// Leap days included: 400 * 365 + 97, then 100 * 365 + 24 and 4 * 365 + 1 below.
constexpr std::int64_t kDaysPer400Years = 146'097;
constexpr std::int64_t kDaysPer100Years = 36'524;
constexpr std::int64_t kDaysPer4Years = 1'461;

struct CivilDate {
  int year;
  int month;
  int day;
};

// Peels off 400-, 100-, 4- and 1-year blocks from the zero-based day number, then finds the month
// in the table. For 2000-12-31 the day number is 730484: four 400-year blocks leave 146096, three
// centuries leave 36524, 24 four-year blocks leave 1460, and three years leave 365, which is
// December 31 of a leap year.
CivilDate CivilFromTicks(std::int64_t ticks) {
  std::int64_t n = ticks / TimeSpan::TicksPerDay;
  const std::int64_t y400 = n / kDaysPer400Years;
  n -= y400 * kDaysPer400Years;
  // The last day of a 400-year block would divide to 4, since its final century is one day longer;
  // the cap keeps that day in the fourth century. The cap on y1 does the same for December 31 of a
  // leap year.
  const std::int64_t y100 = std::min<std::int64_t>(n / kDaysPer100Years, 3);
  n -= y100 * kDaysPer100Years;
  const std::int64_t y4 = n / kDaysPer4Years;
  n -= y4 * kDaysPer4Years;
  const std::int64_t y1 = std::min<std::int64_t>(n / 365, 3);
  n -= y1 * 365;
  // Counts start at zero, so y1 == 3 is a year divisible by 4 and y4 == 24 makes it a century
  // year, which is leap only in the last century of the block: 2000 is, 1900 is not.
  const bool leap = y1 == 3 && (y4 != 24 || y100 == 3);
  const int* days = leap ? kDaysToMonth366 : kDaysToMonth365;
  int month = 1;
  while (n >= days[month]) ++month;
  return {static_cast<int>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1), month,
          static_cast<int>(n - days[month - 1] + 1)};
}

std::int64_t TicksFromDate(int year, int month, int day) {
  // The month is tested before DaysInMonth uses it as a table index.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 ||
      day > DateTime::DaysInMonth(year, month)) {
    throw std::out_of_range("DateTime: the year, month and day do not form a valid date");
  }
  const int* days = DateTime::IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  const std::int64_t y = year - 1;
  // Full years before this one give 365 days each plus their leap days. For 1970-01-01, y is 1969:
  // 718685 + 492 - 19 + 4 = 719162 days.
  return (y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1) * TimeSpan::TicksPerDay;
}

std::int64_t TicksFromTime(int hour, int minute, int second, int millisecond) {
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
      millisecond < 0 || millisecond > 999) {
    throw std::out_of_range("DateTime: the hour, minute, second and millisecond are out of range");
  }
  return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
         second * TimeSpan::TicksPerSecond + millisecond * TimeSpan::TicksPerMillisecond;
}

std::int64_t ClampTicks(std::int64_t ticks) {
  return std::clamp<std::int64_t>(ticks, 0, DateTime::MaxTicks);
}

// The device zone's offset from universal time at a universal instant.
std::int64_t LocalOffsetAtUtc(std::int64_t utcTicks) {
  std::int64_t seconds = (utcTicks - kUnixEpochTicks) / TimeSpan::TicksPerSecond;
  // Division truncates toward zero, but the instant needs the second at or before it: half a
  // second before the epoch must give -1, not 0.
  if (utcTicks < kUnixEpochTicks && (utcTicks - kUnixEpochTicks) % TimeSpan::TicksPerSecond != 0) {
    --seconds;
  }
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  // When the C library cannot convert the time, the zone counts as having no offset.
  if (localtime_r(&time, &parts) == nullptr) return 0;
  return static_cast<std::int64_t>(parts.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

std::int64_t UtcToLocalTicks(std::int64_t utcTicks) {
  // Near either end of the range the shifted time may fall outside it, where the DateTime
  // constructor would throw; it stops at the end instead.
  return ClampTicks(utcTicks + LocalOffsetAtUtc(utcTicks));
}

// The offset at the local time is the offset at the instant it names; one correction step finds
// it (a local time skipped by a daylight-saving change lands on one side of the gap). Not
// clamped: at the ends of the range the instant may lie outside it.
std::int64_t LocalOffsetAtLocal(std::int64_t localTicks) {
  // Reads the local ticks as if they were universal, which is near enough to choose a first
  // offset. With US Eastern rules, 04:00 on 2026-03-08 first gives -5 h, hence 09:00 universal,
  // and at that instant the offset is the correct -4 h.
  const std::int64_t guess = localTicks - LocalOffsetAtUtc(localTicks);
  return LocalOffsetAtUtc(guess);
}

std::int64_t LocalToUtcTicks(std::int64_t localTicks) {
  return ClampTicks(localTicks - LocalOffsetAtLocal(localTicks));
}

// An offset as the round-trip text writes it: whole minutes, the sign apart.
std::int64_t OffsetMinutes(std::int64_t offsetTicks) {
  // Drops odd seconds exactly as AppendOffset does, so a parsed offset can be compared with the
  // zone's own: 19 min 32 s east becomes 19.
  const std::int64_t minutes =
      (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
  return offsetTicks < 0 ? -minutes : minutes;
}

// Collects digits from the lowest up and then writes them reversed, padded with zeros to at least
// width. The value must not be negative, and width must fit the 20-character buffer.
void AppendNumber(std::string& out, std::int64_t value, int width) {
  char digits[20];
  int count = 0;
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 || count < width);
  while (count > 0) out.push_back(digits[--count]);
}

void AppendOffset(std::string& out, std::int64_t offsetTicks) {
  out.push_back(offsetTicks < 0 ? '-' : '+');
  const std::int64_t minutes =
      (offsetTicks < 0 ? -offsetTicks : offsetTicks) / TimeSpan::TicksPerMinute;
  AppendNumber(out, minutes / 60, 2);
  out.push_back(':');
  AppendNumber(out, minutes % 60, 2);
}

[[noreturn]] void ThrowUnsupportedFormat(std::string_view format) {
  throw std::invalid_argument("DateTime: unsupported format \"" + std::string(format) + "\"");
}

}  // namespace

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : ticks_(TicksFromDate(year, month, day)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : ticks_(TicksFromDate(year, month, day) + TicksFromTime(hour, minute, second, millisecond)),
      kind_(kind) {}

bool DateTime::IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int DateTime::DaysInMonth(int year, int month) {
  if (month < 1 || month > 12) throw std::out_of_range("DateTime: the month is out of range");
  const int* days = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
  return days[month] - days[month - 1];
}

int DateTime::Year() const { return CivilFromTicks(ticks_).year; }
int DateTime::Month() const { return CivilFromTicks(ticks_).month; }
int DateTime::Day() const { return CivilFromTicks(ticks_).day; }

DayOfWeek DateTime::DayOfWeek() const {
  // Day 0, 0001-01-01, is a Monday while the enum starts at Sunday, hence the + 1. The qualified
  // name is needed because the method hides the type.
  return static_cast<::platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
  // Compared before adding, so that a huge argument cannot overflow; both bounds are representable
  // because ticks_ lies in 0..MaxTicks.
  if (ticks > MaxTicks - ticks_ || ticks < -ticks_) {
    throw std::out_of_range("DateTime: the result is outside 0001-01-01 .. 9999-12-31");
  }
  return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
  // Rounding and the check for unrepresentable amounts belong to TimeSpan; the operator then goes
  // through AddTicks, which checks the date range. The other fractional adders work the same way.
  return *this + TimeSpan::FromMilliseconds(milliseconds);
}
DateTime DateTime::AddSeconds(double seconds) const {
  return *this + TimeSpan::FromSeconds(seconds);
}
DateTime DateTime::AddMinutes(double minutes) const {
  return *this + TimeSpan::FromMinutes(minutes);
}
DateTime DateTime::AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
DateTime DateTime::AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

DateTime DateTime::ToLocalTime() const {
  // A time that is already local must not be shifted again; an unspecified one goes on and is read
  // as universal. ToUniversalTime mirrors this.
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(UtcToLocalTicks(ticks_), DateTimeKind::Local);
}

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  return DateTime(LocalToUtcTicks(ticks_), DateTimeKind::Utc);
}

std::int64_t DateTime::ToUnixTimeSeconds() const {
  // Each side is divided before subtracting. Both are non-negative, so truncation rounds down and
  // stays so before 1970: half a second before the epoch gives -1, whereas dividing the difference
  // would give 0.
  return ToUniversalTime().ticks_ / TimeSpan::TicksPerSecond -
         kUnixEpochTicks / TimeSpan::TicksPerSecond;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const {
  return ToUniversalTime().ticks_ / TimeSpan::TicksPerMillisecond -
         kUnixEpochTicks / TimeSpan::TicksPerMillisecond;
}

std::string DateTime::ToString() const { return ToString("yyyy-MM-ddTHH:mm:ss.fffffffK"); }

// Walks the format in runs of one repeated character; the run's letter picks the field and its
// length must match a supported width.
std::string DateTime::ToString(std::string_view format) const {
  const CivilDate date = CivilFromTicks(ticks_);
  std::string out;
  out.reserve(format.size() + 8);
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    std::size_t run = 1;
    while (i + run < format.size() && format[i + run] == c) ++run;
    const auto expect = [&](std::size_t length) {
      if (run != length) ThrowUnsupportedFormat(format);
    };
    switch (c) {
      case 'y':
        expect(4);
        AppendNumber(out, date.year, 4);
        break;
      case 'M':
        expect(2);
        AppendNumber(out, date.month, 2);
        break;
      case 'd':
        expect(2);
        AppendNumber(out, date.day, 2);
        break;
      case 'H':
        expect(2);
        AppendNumber(out, Hour(), 2);
        break;
      case 'm':
        expect(2);
        AppendNumber(out, Minute(), 2);
        break;
      case 's':
        expect(2);
        AppendNumber(out, Second(), 2);
        break;
      case 'f': {
        if (run > 7) ThrowUnsupportedFormat(format);
        std::int64_t fraction = ticks_ % TimeSpan::TicksPerSecond;
        // Cuts the seven-digit fraction down without rounding: 45 ms is 450000 ticks, so "fff"
        // divides four times and writes 045.
        for (std::size_t k = run; k < 7; ++k) fraction /= 10;
        AppendNumber(out, fraction, static_cast<int>(run));
        break;
      }
      case 'K':
        expect(1);
        if (kind_ == DateTimeKind::Utc) out.push_back('Z');
        // Uses the unclamped offset, so the first and last local times still show the zone's real
        // offset. An unspecified kind writes nothing.
        if (kind_ == DateTimeKind::Local) AppendOffset(out, LocalOffsetAtLocal(ticks_));
        break;
      case 'F':
      case 'g':
      case 'h':
      case 't':
      case 'z':
        // Throws, so control does not run on into the default case.
        ThrowUnsupportedFormat(format);
      default:
        out.append(run, c);
    }
    i += run;
  }
  return out;
}

// Moves one cursor, pos, through the text from left to right. Malformed input ends in nullopt, so
// ranges are tested before the helpers that throw are called.
std::optional<DateTime> DateTime::TryParseRoundTrip(std::string_view text) {
  std::size_t pos = 0;
  const auto isDigit = [&](std::size_t at) {
    return at < text.size() && text[at] >= '0' && text[at] <= '9';
  };
  const auto number = [&](int width, int& value) {
    value = 0;
    for (int k = 0; k < width; ++k, ++pos) {
      if (!isDigit(pos)) return false;
      value = value * 10 + (text[pos] - '0');
    }
    return true;
  };
  // Leaves pos alone on a mismatch, which lets optional parts such as the fraction or "Z" be tried
  // in turn.
  const auto literal = [&](char c) {
    if (pos >= text.size() || text[pos] != c) return false;
    ++pos;
    return true;
  };

  int year, month, day, hour, minute, second;
  if (!(number(4, year) && literal('-') && number(2, month) && literal('-') && number(2, day) &&
        literal('T') && number(2, hour) && literal(':') && number(2, minute) && literal(':') &&
        number(2, second))) {
    return std::nullopt;
  }
  std::int64_t fraction = 0;
  if (literal('.')) {
    int digits = 0;
    // Stops after seven digits; an eighth is left over and then fails as a suffix.
    for (; digits < 7 && isDigit(pos); ++digits, ++pos)
      fraction = fraction * 10 + (text[pos] - '0');
    if (digits == 0) return std::nullopt;
    // Scales to ticks: ".5" becomes 5000000.
    for (int k = digits; k < 7; ++k) fraction *= 10;
  }
  // Parsed numbers cannot be negative, and four digits cap the year at 9999, so the remaining
  // bounds are enough.
  if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
      hour > 23 || minute > 59 || second > 59) {
    return std::nullopt;
  }
  const std::int64_t ticks =
      TicksFromDate(year, month, day) + TicksFromTime(hour, minute, second, 0) + fraction;

  if (pos == text.size()) return DateTime(ticks, DateTimeKind::Unspecified);
  if (literal('Z')) {
    if (pos != text.size()) return std::nullopt;
    return DateTime(ticks, DateTimeKind::Utc);
  }
  // The end of the text was handled above, so this character exists. The sign is noted before
  // literal moves past it.
  const bool west = text[pos] == '-';
  int offsetHours, offsetMinutes;
  if (!((literal('+') || literal('-')) && number(2, offsetHours) && literal(':') &&
        number(2, offsetMinutes) && pos == text.size() && offsetHours <= 14 &&
        offsetMinutes <= 59)) {
    return std::nullopt;
  }
  const std::int64_t offset =
      offsetHours * TimeSpan::TicksPerHour + offsetMinutes * TimeSpan::TicksPerMinute;
  // Text this zone wrote names its own local time: kept as it is, so the ends of the range (whose
  // instants may lie outside it) and offsets of seconds (old local mean times) read back exactly.
  if (OffsetMinutes(LocalOffsetAtLocal(ticks)) == OffsetMinutes(west ? -offset : offset)) {
    return DateTime(ticks, DateTimeKind::Local);
  }
  // East of universal time the local clock is ahead, so its offset is subtracted: 10:00+02:00 is
  // 08:00 universal, or 15:00 in a +07:00 zone.
  const std::int64_t utc = west ? ticks + offset : ticks - offset;
  // Rejected here because UtcToLocalTicks would clamp the value to the end of the range and return
  // a different time.
  if (utc < 0 || utc > MaxTicks) return std::nullopt;
  return DateTime(UtcToLocalTicks(utc), DateTimeKind::Local);
}

}  // namespace platform
