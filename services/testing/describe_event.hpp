#pragma once

#include <string>
#include <string_view>

#include "services/analytics/event_value.hpp"
#include "services/analytics/i_event.hpp"

namespace services::testing {

// "Name{param=value,...}" of an event, its values as JSON text: what the trackers receive.
inline std::string DescribeEvent(const IEvent& event) {
  std::string text(event.EventClassName());
  text += "{";
  bool first = true;
  event.ForEachMember([&](std::string_view name, const EventValue& value) {
    if (!first) text += ",";
    first = false;
    text.append(name).append("=").append(EventValueJson(value));
  });
  return text + "}";
}

}  // namespace services::testing
