#pragma once

#include <optional>
#include <string>

#include "platform/core/time_span.hpp"

namespace metagame {

class INotificationService {
 public:
  virtual ~INotificationService() = default;
  // Schedules the notification `id` of the tables, after `delay` or else its own time to show.
  virtual void SetupCustomNotification(const std::string& id,
                                       std::optional<platform::TimeSpan> delay = std::nullopt) = 0;
};

}  // namespace metagame
