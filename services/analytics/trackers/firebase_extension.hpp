#pragma once

#include <string>
#include <string_view>

#include "services/analytics/event_value.hpp"

namespace services {

// Firebase Analytics' naming rules, checked before sending.
class FirebaseExtension {
 public:
  FirebaseExtension() = delete;

  static constexpr std::string_view Valid = "Valid";

  // "Valid", or why Firebase would refuse the event or parameter name.
  static std::string IsNameValid(std::string_view name);
  // "Valid", or "Parameter too long" for a value whose text is longer than 100 characters.
  static std::string IsParameterValueValid(const EventValue& value);
};

}  // namespace services
