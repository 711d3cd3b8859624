#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace services {

// Text to and from numbers and flags with the invariant culture, whatever the device's locale.
// Surrounding white space is allowed; anything else that is not part of the number fails.
class InvariantNumber {
 public:
  InvariantNumber() = delete;

  static std::optional<std::int32_t> TryParseInt32(std::string_view text);
  static std::optional<float> TryParseFloat(std::string_view text);
  // "true" or "false" in any letter case.
  static std::optional<bool> TryParseBool(std::string_view text);

  static std::string ToText(float value);  // shortest round-trip form
};

}  // namespace services
