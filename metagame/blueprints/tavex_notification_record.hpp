#pragma once

#include <string>
#include <vector>

#include "platform/core/reflect.hpp"

namespace metagame {

// One scheduled notification.
struct TavexNotificationRecord {
  std::string Id;
  // Start and end hour: sent only when the fire time's hour lies strictly between them.
  std::vector<int> HourRangeShow;
  // Hours, minutes and seconds from scheduling to the fire time.
  std::vector<int> TimeToShow;
  bool RandomAble = false;
  // A notification-text row's Id, or "Random".
  std::string Title;
  std::string Body;
};
REFLECT(TavexNotificationRecord, Id, HourRangeShow, TimeToShow, RandomAble, Title, Body);

}  // namespace metagame
