#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect.hpp"

namespace metagame {

// The no-internet check's settings.
struct NoInternetConfig {
  bool isCustomScreenTrigger = false;
  std::vector<std::string> screenTriggerIds;
  // The check runs from this app-open count on.
  int SessionToShow = 2;
  // Consecutive failed checks that open the connection popup.
  int ContinuesFailToShow = 3;
  // Seconds of real time after start-up before the first check, then between checks.
  float DelayToCheck = 30;
  float CheckInterval = 1;
};
REFLECT(NoInternetConfig, isCustomScreenTrigger, screenTriggerIds, SessionToShow,
        ContinuesFailToShow, DelayToCheck, CheckInterval);

}  // namespace metagame
