#pragma once

#include <string>

#include "platform/core/time_span.hpp"

namespace screenflow {

class FormatNumberHelper {
 public:
  FormatNumberHelper() = delete;

  // The span by its largest unit among days, hours and minutes, else seconds: "1 day", "3 days",
  // "1 hour", ..., "0 second", "1 second", "2 seconds".
  static std::string ToShortTimeString(platform::TimeSpan time);
};

}  // namespace screenflow
