/*
 * Names a span by the first of days, hours and minutes that is at least 1, else by seconds,
 * dropping the smaller units without rounding.
 */
#include "screenflow/helpers/format_number_helper.hpp"

#include <fmt/format.h>

namespace screenflow {
namespace {

std::string Count(int number, const char* one, const char* many, bool singular) {
  return fmt::format("{0} {1}", number, singular ? one : many);
}

}  // namespace

std::string FormatNumberHelper::ToShortTimeString(platform::TimeSpan time) {
  if (time.Days() >= 1) return Count(time.Days(), "day", "days", time.Days() == 1);
  if (time.Hours() >= 1) return Count(time.Hours(), "hour", "hours", time.Hours() == 1);
  if (time.Minutes() >= 1) return Count(time.Minutes(), "minute", "minutes", time.Minutes() == 1);
  // Below 2 rather than equal to 1, so that zero takes the singular too.
  return Count(time.Seconds(), "second", "seconds", time.Seconds() < 2);
}

}  // namespace screenflow
