#pragma once

#include <concepts>
#include <memory>

#include "services/analytics/i_event.hpp"
#include "services/analytics/user_properties.hpp"

namespace services {

// The one entry point of analytics: events go in here and out to every tracker.
class IAnalyticServices {
 public:
  virtual ~IAnalyticServices() = default;

  virtual services::UserProperties& UserProperties() = 0;
  // Starts the service; later calls do nothing.
  virtual void Start() = 0;
  // Records one event; returns at once and never fails towards the caller. Events tracked before
  // Start are delivered after it, in the order they were tracked.
  virtual void Track(std::shared_ptr<IEvent> trackedEvent) = 0;

  template <class TEvent>
  requires std::derived_from<TEvent, IEvent>
  void Track(TEvent trackedEvent) {
    Track(std::shared_ptr<IEvent>(std::make_shared<TEvent>(std::move(trackedEvent))));
  }
};

}  // namespace services
