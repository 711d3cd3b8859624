#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect.hpp"

namespace metagame {

// The rate-us popup's settings.
struct RateUsConfig {
  // False leaves showing the popup to the game itself.
  bool isUsingCommonLogic = true;
  bool isCustomScreenTrigger = false;
  std::vector<std::string> screenTriggerIds;
  // The popup may show from this app-open count on (0 or less: from the first).
  int SessionToShow = 2;
  int DelayInSecondsTillShow = 60;
};
REFLECT(RateUsConfig, isUsingCommonLogic, isCustomScreenTrigger, screenTriggerIds, SessionToShow,
        DelayInSecondsTillShow);

}  // namespace metagame
