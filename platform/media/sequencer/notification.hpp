#pragma once

#include <string_view>

namespace platform::media {

// Something a director delivers to notification receivers; markers that are notifications are
// delivered when the play head passes them.
class INotification {
 public:
  virtual ~INotification() = default;
  virtual std::string_view Id() const { return {}; }
};

}  // namespace platform::media
