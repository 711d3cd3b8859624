#pragma once

#include <memory>
#include <optional>
#include <string>

#include "services/analytics/common_events.hpp"
#include "services/analytics/event_value.hpp"
#include "services/analytics/i_event.hpp"

namespace services {

// One tracked event with the user properties changed since the event before it (none when
// nothing changed).
struct EventTrackedSignal {
  std::shared_ptr<IEvent> TrackedEvent;
  std::optional<EventData> ChangedProps;
};

// The user-id property changed.
struct SetUserIdSignal {
  std::string UserId;
};

// One paid ad impression.
struct AdRevenueSignal {
  AdRevenueSignal() = default;
  explicit AdRevenueSignal(std::shared_ptr<services::AdsRevenueEvent> adsRevenueEvent)
      : AdsRevenueEvent(std::move(adsRevenueEvent)) {}

  std::shared_ptr<services::AdsRevenueEvent> AdsRevenueEvent;
};

}  // namespace services
