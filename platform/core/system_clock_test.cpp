/*
 * Checks that the manual clock holds one instant and shows it in universal and local time, and
 * that the real clock labels each reading with its kind.
 */
#include "platform/core/system_clock.hpp"

#include <gtest/gtest.h>

#include "platform/core/scoped_time_zone.hpp"

namespace platform {
namespace {

TEST(ManualSystemClock, KeepsOneInstantSeenInLocalAndUniversalTime) {
  // POSIX zone strings count the offset westward, so ABC-7 is seven hours ahead of universal time:
  // 23:30 local is 16:30 universal.
  ScopedTimeZone zone("ABC-7");
  ManualSystemClock clock;
  EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1));
  EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);

  clock.SetNow(DateTime(2026, 3, 1, 23, 30, 0, DateTimeKind::Local));
  EXPECT_EQ(clock.Now(), DateTime(2026, 3, 1, 23, 30, 0));
  EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
  EXPECT_EQ(clock.UtcNow(), DateTime(2026, 3, 1, 16, 30, 0));

  clock.Advance(TimeSpan(1, 0, 0));
  // The hour crosses midnight in local time only: it is 00:30 on 2 March there, but 17:30 on 1
  // March in universal time.
  EXPECT_EQ(clock.Now().Date(), DateTime(2026, 3, 2));
  clock.Advance(-TimeSpan(3, 0, 0));  // wall clocks may go back
  EXPECT_EQ(clock.Now(), DateTime(2026, 3, 1, 21, 30, 0));

  clock.SetNow(DateTime(2026, 6, 1, 12, 0, 0, DateTimeKind::Unspecified));  // taken as universal
  EXPECT_EQ(clock.Now(), DateTime(2026, 6, 1, 19, 0, 0));
}

TEST(SystemClock, ReportsTheKindOfEachReading) {
  SystemClock clock;
  EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
  EXPECT_GE(clock.UtcNow().Year(), 2024);
}

}  // namespace
}  // namespace platform
