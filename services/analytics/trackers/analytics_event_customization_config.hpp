#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

#include "platform/core/type_id.hpp"

namespace services {

// One tracker's share of the publisher's analytics customisation, filled by the event factory.
struct AnalyticsEventCustomizationConfig {
  // Events of exactly these classes are never sent by the tracker.
  std::unordered_set<platform::TypeId> IgnoreEvents;
  // When not empty, only events whose final name is listed are sent.
  std::unordered_set<std::string> IncludeEvents;
  // Renames of class and member names (as written in code) to what the service receives.
  std::unordered_map<std::string, std::string> CustomEventKeys;
};

}  // namespace services
