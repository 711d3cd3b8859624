#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/call_journal.hpp"

namespace platform::sdk {

// Named text values in the order they were given (event parameters, extra data); a value may be
// missing.
using TextValues = std::vector<std::pair<std::string, std::optional<std::string>>>;

// {"name": "text", ...}, a missing value as null.
inline Json ToJson(const TextValues& values) {
  Json object = Json::object();
  for (const auto& [name, value] : values) object[name] = value ? Json(*value) : Json();
  return object;
}

}  // namespace platform::sdk
