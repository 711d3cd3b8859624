#pragma once

#include <string>

#include "platform/core/reflect.hpp"

namespace metagame {

// One notification text; Title and Body are format texts.
struct TavexNotificationDataRecord {
  std::string Id;
  std::string Title;
  std::string Body;
  bool RandomAble = false;
};
REFLECT(TavexNotificationDataRecord, Id, Title, Body, RandomAble);

}  // namespace metagame
