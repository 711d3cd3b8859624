/*
 * Tests calendar fields, arithmetic, zone conversion, Unix time, text round trips and custom
 * formats. Tests that depend on local time set a zone by a POSIX TZ string first, so their
 * expected values do not depend on the machine. Because == on DateTime ignores the kind, the kind
 * is checked separately wherever it matters. Expected dates are often written without a kind for
 * the same reason.
 */
#include "platform/core/date_time.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/scoped_time_zone.hpp"

namespace platform {
namespace {

constexpr auto kUtc = DateTimeKind::Utc;
constexpr auto kLocal = DateTimeKind::Local;

TEST(DateTime, CalendarFieldsMatchTicksAcrossLeapYearRules) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
    std::int64_t ticks;  // 0 when only the round trip is checked
    DayOfWeek dayOfWeek;
  };
  // The rows surround the leap-year rules: 1600 and 2000 are leap years, 1900 is not, so its
  // February 28 and March 1 fall on consecutive weekdays. The first and last years cover both ends
  // of the range.
  const Case cases[] = {
      {1, 1, 1, 0, 0, 0, 0, 0, DayOfWeek::Monday},
      {1600, 2, 29, 12, 0, 0, 0, 0, DayOfWeek::Tuesday},
      {1900, 2, 28, 0, 0, 0, 0, 0, DayOfWeek::Wednesday},
      {1900, 3, 1, 0, 0, 0, 0, 0, DayOfWeek::Thursday},
      {1970, 1, 1, 0, 0, 0, 0, 621'355'968'000'000'000, DayOfWeek::Thursday},
      {2000, 1, 1, 0, 0, 0, 0, 630'822'816'000'000'000, DayOfWeek::Saturday},
      {2000, 12, 31, 23, 59, 59, 999, 0, DayOfWeek::Sunday},
      {2024, 2, 29, 8, 30, 15, 250, 0, DayOfWeek::Thursday},
      {2026, 12, 27, 11, 18, 27, 0, 0, DayOfWeek::Sunday},
      {9999, 12, 31, 23, 59, 59, 0, 3'155'378'975'990'000'000, DayOfWeek::Friday},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.year);
    const DateTime t(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond);
    // The first row's true tick count is also zero, so it is skipped here and covered by the
    // MinValue comparison after the loop.
    if (c.ticks != 0) {
      EXPECT_EQ(t.Ticks(), c.ticks);
    }
    EXPECT_EQ(t.Year(), c.year);
    EXPECT_EQ(t.Month(), c.month);
    EXPECT_EQ(t.Day(), c.day);
    EXPECT_EQ(t.Hour(), c.hour);
    EXPECT_EQ(t.Minute(), c.minute);
    EXPECT_EQ(t.Second(), c.second);
    EXPECT_EQ(t.Millisecond(), c.millisecond);
    EXPECT_EQ(t.DayOfWeek(), c.dayOfWeek);
    EXPECT_EQ(t.Date(), DateTime(c.year, c.month, c.day));
  }
  EXPECT_EQ(DateTime(1, 1, 1), DateTime::MinValue());
  // The maximum is the last tick before the year 10000, so its fraction is .9999999 and the
  // millisecond field reads 999.
  EXPECT_EQ(DateTime::MaxValue().Millisecond(), 999);
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
  // A single integer selects the tick constructor, so this is one tick before the range, not a
  // year.
  EXPECT_THROW(DateTime(-1), std::out_of_range);
}

TEST(DateTime, ArithmeticCrossesDayMonthAndYearBorders) {
  EXPECT_EQ(DateTime(2024, 2, 28).AddDays(1), DateTime(2024, 2, 29));
  EXPECT_EQ(DateTime(2023, 2, 28).AddDays(1), DateTime(2023, 3, 1));
  EXPECT_EQ(DateTime(2026, 12, 31, 23, 59, 59).AddSeconds(1), DateTime(2027, 1, 1));
  EXPECT_EQ(DateTime(2024, 3, 1).AddHours(-1), DateTime(2024, 2, 29, 23, 0, 0));
  EXPECT_EQ(DateTime(2026, 5, 1).AddMinutes(90), DateTime(2026, 5, 1, 1, 30, 0));
  // Midnight minus 0.75 day is 06:00 of the day before.
  EXPECT_EQ(DateTime(2026, 3, 1, kLocal).AddDays(-0.75), DateTime(2026, 2, 28, 6, 0, 0));
  // The comparison above would pass with any kind, so this line proves that arithmetic keeps it.
  EXPECT_EQ(DateTime(2026, 3, 1, kLocal).AddDays(-0.75).Kind(), kLocal);
  // Fractions are rounded to whole milliseconds, as the engine's runtime does.
  EXPECT_EQ(DateTime().AddSeconds(1.2345).Ticks(), 1235 * TimeSpan::TicksPerMillisecond);
  // Below half a millisecond the added amount rounds to nothing, although a tick could represent
  // it.
  EXPECT_EQ(DateTime().AddMilliseconds(0.4).Ticks(), 0);

  // 2024 contains February 29, hence 366 days against 365 for 2023.
  EXPECT_EQ((DateTime(2025, 1, 1) - DateTime(2024, 1, 1)).TotalDays(), 366.0);
  EXPECT_EQ((DateTime(2024, 1, 1) - DateTime(2023, 1, 1)).TotalDays(), 365.0);
  // The two kinds differ on purpose, as subtraction uses ticks alone. One day plus 1:02:03.5 is
  // 86400 + 3723.5 = 90123.5 seconds.
  const TimeSpan span = DateTime(2026, 1, 2, 1, 2, 3, 500, kUtc) - DateTime(2026, 1, 1, kLocal);
  EXPECT_EQ(span.TotalSeconds(), 90'123.5);
  EXPECT_EQ(span.TotalMilliseconds(), 90'123'500.0);
  // These are the parts of the span, not totals: Hours is 1, although the span lasts over 25
  // hours. Negating the span negates the parts too.
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 2);
  EXPECT_EQ(span.Seconds(), 3);
  EXPECT_EQ((-span).Hours(), -1);
  EXPECT_EQ(DateTime(2026, 1, 1, 5, 0, 0) + TimeSpan(1, 30, 0), DateTime(2026, 1, 1, 6, 30, 0));

  // Comparisons ignore the kind.
  EXPECT_EQ(DateTime(2026, 1, 1, kUtc), DateTime(2026, 1, 1, kLocal));
  EXPECT_LT(DateTime::MinValue(), DateTime(2026, 1, 1));

  EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
  EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
  // NaN, infinity and huge values have no tick count, so they must end in the same exception type
  // as an ordinary overflow of the range.
  EXPECT_THROW(DateTime().AddDays(std::nan("")), std::out_of_range);
  EXPECT_THROW(DateTime().AddDays(std::numeric_limits<double>::infinity()), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromDays(1e300), std::out_of_range);
}

TEST(DateTime, ConvertsBetweenLocalAndUniversalTimeInTheDeviceZone) {
  // Five hours behind universal time, and four from the second Sunday in March to the first Sunday
  // in November; winter and summer noon therefore map to 17:00 and 16:00.
  ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
  const DateTime winter(2026, 1, 15, 12, 0, 0, kLocal);
  const DateTime summer(2026, 7, 15, 12, 0, 0, kLocal);
  EXPECT_EQ(winter.ToUniversalTime(), DateTime(2026, 1, 15, 17, 0, 0));
  EXPECT_EQ(summer.ToUniversalTime(), DateTime(2026, 7, 15, 16, 0, 0));
  EXPECT_EQ(summer.ToUniversalTime().Kind(), kUtc);
  EXPECT_EQ(summer.ToUniversalTime().ToLocalTime(), summer);
  EXPECT_EQ(summer.ToUniversalTime().ToLocalTime().Kind(), kLocal);
  EXPECT_EQ(winter.ToString(), "2026-01-15T12:00:00.0000000-05:00");
  EXPECT_EQ(summer.ToString(), "2026-07-15T12:00:00.0000000-04:00");
  // Universal midnight of the new year is still the old year here.
  EXPECT_EQ(DateTime(2027, 1, 1, kUtc).ToLocalTime(), DateTime(2026, 12, 31, 19, 0, 0));
  // Local midnight is 05:00 universal here, so five hours have passed since the epoch.
  EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 0, kLocal).ToUnixTimeSeconds(), 5 * 3600);
}

TEST(DateTime, UnixTimeRoundsDown) {
  EXPECT_EQ(DateTime::UnixEpoch().ToUnixTimeMilliseconds(), 0);
  // Half a second before the epoch belongs to second -1; truncating toward zero would give 0. In
  // milliseconds the same instant is exact.
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, kUtc).ToUnixTimeSeconds(), -1);
  EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, kUtc).ToUnixTimeMilliseconds(), -500);
  EXPECT_EQ(DateTime(2026, 12, 27, 11, 18, 27, 5, kUtc).ToUnixTimeMilliseconds(),
            1'798'370'307'005);
}

TEST(DateTime, RoundTripTextKeepsTicksAndKind) {
  ScopedTimeZone zone("ABC-7");  // UTC+07:00, no daylight saving
  // The added ticks fill all seven fraction digits, so a lost digit would show in the text and in
  // the ticks read back.
  const DateTime universal = DateTime(2026, 12, 27, 11, 18, 27, kUtc).AddTicks(1'234'567);
  const DateTime local = DateTime(2024, 2, 29, 23, 59, 59, 999, kLocal);
  EXPECT_EQ(universal.ToString(), "2026-12-27T11:18:27.1234567Z");
  EXPECT_EQ(local.ToString(), "2024-02-29T23:59:59.9990000+07:00");
  EXPECT_EQ(DateTime().ToString(), "0001-01-01T00:00:00.0000000");
  for (const DateTime& t : {universal, local, DateTime(), DateTime::MaxValue()}) {
    const auto back = DateTime::TryParseRoundTrip(t.ToString());
    // Stops the test before an empty optional is dereferenced.
    ASSERT_TRUE(back.has_value()) << t.ToString();
    EXPECT_EQ(back->Ticks(), t.Ticks());
    EXPECT_EQ(back->Kind(), t.Kind());
  }
}

// The records' "not set yet" value is the minimum, kept as local time: it, the maximum and any
// time read back exactly, east and west of UTC, with daylight saving and with an offset of
// seconds (as zones had before standard time).
TEST(DateTime, LocalExtremesRoundTripInEveryZone) {
  // In POSIX strings the sign is reversed, so "ABC-14" is 14 hours ahead of universal time and
  // "XYZ+12" is 12 behind. The last zone is 19 min 32 s ahead; its text says +00:19, and parsing
  // still has to restore the exact ticks.
  for (const char* tz :
       {"ABC-7", "ABC-14", "XYZ+5", "XYZ+12", "UTC0", "EST5EDT,M3.2.0,M11.1.0", "LMT-0:19:32"}) {
    SCOPED_TRACE(tz);
    ScopedTimeZone zone(tz);
    // Some of these local times name instants outside the supported range, such as the minimum in
    // a zone ahead of universal time. They survive because the parser keeps the written clock time
    // when the offset matches the zone's own.
    for (const DateTime& t :
         {DateTime::SpecifyKind(DateTime::MinValue(), kLocal),
          DateTime::SpecifyKind(DateTime::MaxValue(), kLocal), DateTime(1, 1, 1, 5, 0, 0, kLocal),
          DateTime(9999, 12, 31, 20, 0, 0, kLocal), DateTime(2026, 7, 1, 12, 0, 0, kLocal)}) {
      const auto back = DateTime::TryParseRoundTrip(t.ToString());
      ASSERT_TRUE(back.has_value()) << t.ToString();
      EXPECT_EQ(back->Ticks(), t.Ticks()) << t.ToString();
      EXPECT_EQ(back->Kind(), kLocal);
    }
  }
  ScopedTimeZone east("ABC-7");
  // In universal time this would be 17:00 on the day before the range begins, yet the offset is
  // written in full.
  EXPECT_EQ(DateTime::SpecifyKind(DateTime::MinValue(), kLocal).ToString(),
            "0001-01-01T00:00:00.0000000+07:00");
  // Text of another zone still converts through universal time.
  EXPECT_EQ(DateTime::TryParseRoundTrip("2026-07-01T12:00:00-05:00")->Ticks(),
            DateTime(2026, 7, 2, 0, 0, 0).Ticks());
}

TEST(DateTime, ParsesTheRoundTripFormOnly) {
  ScopedTimeZone zone("ABC-7");
  struct Case {
    const char* text;
    std::optional<DateTime> expected;
  };
  // Rejected rows break one rule each, among them an eighth fraction digit, a point without
  // digits, an offset above 14 hours and trailing text. The last dated row is well formed, but its
  // instant lies an hour before the range. An accepted offset goes through universal time:
  // 01:00-03:30 is 04:30 there and 11:30 at +07:00.
  const Case cases[] = {
      {"2024-05-01T10:00:00", DateTime(2024, 5, 1, 10, 0, 0)},
      {"2024-05-01T10:00:00.5Z", DateTime(2024, 5, 1, 10, 0, 0, 500, kUtc)},
      {"2024-05-01T10:00:00.123Z", DateTime(2024, 5, 1, 10, 0, 0, 123, kUtc)},
      {"2024-05-01T10:00:00.0000001Z", DateTime(2024, 5, 1, 10, 0, 0, kUtc).AddTicks(1)},
      // An offset is turned into this device's local time.
      {"2024-05-01T10:00:00.0000000+02:00", DateTime(2024, 5, 1, 15, 0, 0, kLocal)},
      {"2024-05-01T01:00:00-03:30", DateTime(2024, 5, 1, 11, 30, 0, kLocal)},
      {"2024-05-01T10:00:00.00000001Z", std::nullopt},
      {"2024-05-01T10:00:00.Z", std::nullopt},
      {"2024-05-01 10:00:00", std::nullopt},
      {"2024-5-01T10:00:00", std::nullopt},
      {"2023-02-29T10:00:00", std::nullopt},
      {"2024-13-01T10:00:00", std::nullopt},
      {"2024-05-01T24:00:00", std::nullopt},
      {"2024-05-01T10:60:00", std::nullopt},
      {"2024-05-01T10:00:00+15:00", std::nullopt},
      {"2024-05-01T10:00:00+0200", std::nullopt},
      {"2024-05-01T10:00:00Zjunk", std::nullopt},
      {"0001-01-01T00:00:00+01:00", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const auto parsed = DateTime::TryParseRoundTrip(c.text);
    ASSERT_EQ(parsed.has_value(), c.expected.has_value());
    // A row that is rightly rejected has no value to compare.
    if (!parsed) continue;
    EXPECT_EQ(parsed->Ticks(), c.expected->Ticks());
    EXPECT_EQ(parsed->Kind(), c.expected->Kind());
  }
}

TEST(DateTime, FormatsInvariantCustomPatterns) {
  const DateTime t(2026, 3, 7, 9, 5, 2, 45);
  EXPECT_EQ(t.ToString("MM/dd/yyyy HH:mm:ss"), "03/07/2026 09:05:02");
  EXPECT_EQ(t.ToString("yyyyMMdd"), "20260307");
  EXPECT_EQ(t.ToString("HH:mm:ss.fff"), "09:05:02.045");
  // Fractions are cut, not rounded: 45 ms has 0 as its first digit.
  EXPECT_EQ(t.ToString("ss.f"), "02.0");
  // A single M or d is a format run of unsupported length, so it throws instead of being copied as
  // text.
  EXPECT_THROW(t.ToString("yyyy-M-d"), std::invalid_argument);
  // The twelve-hour letters are refused at any length.
  EXPECT_THROW(t.ToString("hh:mm tt"), std::invalid_argument);
}

}  // namespace
}  // namespace platform
