/*
 * Checks the wording on both sides of singular and plural for a table of spans.
 */
#include "screenflow/helpers/format_number_helper.hpp"

#include <gtest/gtest.h>

namespace screenflow {
namespace {

using platform::TimeSpan;

TEST(FormatNumberHelper, NamesTheLargestUnit) {
  struct Case {
    TimeSpan span;
    const char* text;
  };
  // The remainder is dropped: 1 day 23 hours stays "1 day", 150 minutes give "2 hours" and 90
  // seconds "1 minute".
  for (const Case& c :
       {Case{TimeSpan::FromDays(1) + TimeSpan::FromHours(23), "1 day"},
        Case{TimeSpan::FromDays(3), "3 days"}, Case{TimeSpan::FromHours(1), "1 hour"},
        Case{TimeSpan::FromMinutes(150), "2 hours"}, Case{TimeSpan::FromSeconds(90), "1 minute"},
        Case{TimeSpan::FromMinutes(59), "59 minutes"}, Case{TimeSpan(), "0 second"},
        Case{TimeSpan::FromSeconds(1), "1 second"}, Case{TimeSpan::FromSeconds(2), "2 seconds"}}) {
    EXPECT_EQ(FormatNumberHelper::ToShortTimeString(c.span), c.text);
  }
}

}  // namespace
}  // namespace screenflow
