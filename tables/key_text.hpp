#pragma once

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "tables/type_descriptor.hpp"

namespace tables {

// A key's default text form, for messages: text as is, numbers in the invariant form, booleans
// "True"/"False", enumeration members by name (or number when unnamed).
template <typename T>
std::string KeyText(const T& key) {
  if constexpr (std::is_same_v<T, std::string>) {
    return key;
  } else if constexpr (std::is_same_v<T, bool>) {
    return key ? "True" : "False";
  } else if constexpr (std::is_enum_v<T>) {
    const auto number = static_cast<std::int64_t>(key);
    for (const EnumValue& member : TypeOf<T>().EnumValues()) {
      if (member.value == number) return std::string(member.name);
    }
    return std::to_string(number);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return fmt::format("{}", key);
  } else if constexpr (requires { key.ToString(); }) {
    return key.ToString();
  } else {
    return std::string(platform::QualifiedTypeName<T>());
  }
}

}  // namespace tables
