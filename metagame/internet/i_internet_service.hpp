#pragma once

#include "platform/core/date_time.hpp"

namespace metagame {

class IInternetService {
 public:
  virtual ~IInternetService() = default;
  virtual bool IsInternetAvailable() const = 0;
  // True when newTime is at least one full day (24 hours) after timeCompare; an earlier newTime
  // (a clock set back) is never a different day.
  virtual bool IsDifferentDay(platform::DateTime timeCompare, platform::DateTime newTime) const = 0;
};

}  // namespace metagame
