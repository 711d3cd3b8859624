/*
 * Checks the time stamp against a manually set clock, so the result does not depend on the
 * machine's time.
 */
#include "framework/utilities/time_utils.hpp"

#include <gtest/gtest.h>

namespace framework {
namespace {

TEST(TimeUtils, LocalMilliSecondsIsUnixTimeInMilliseconds) {
  using platform::DateTime;
  using platform::DateTimeKind;
  platform::ManualSystemClock clock(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc));
  EXPECT_DOUBLE_EQ(TimeUtils::LocalMilliSeconds(clock), 1000.0);
  clock.SetNow(DateTime(2024, 11, 11, 18, 9, 35, 250, DateTimeKind::Utc));
  // 20038 days and 65375.25 seconds after the epoch; the fraction of a second must survive as 250
  // ms.
  EXPECT_DOUBLE_EQ(TimeUtils::LocalMilliSeconds(clock), 1731348575250.0);
}

}  // namespace
}  // namespace framework
