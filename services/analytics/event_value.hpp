#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/core/json.hpp"
#include "platform/core/ordered_map.hpp"

namespace services {

// One analytics value as the trackers see it: none, a flag, a 32- or 64-bit integer, a single or
// double number, a text, or any other object by its JSON form. Equality is exact, type included
// (an int 1 is not an int64 1), as the user-property store compares values.
using EventValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double,
                                std::string, platform::Json>;

// Event parameters and user properties by name, in insertion order.
using EventData = platform::OrderedMap<std::string, EventValue>;

// The value as JSON: text quoted, numbers bare, none as null.
platform::Json ToJsonValue(const EventValue& value);
platform::Json ToJsonValue(const EventData& data);
std::string EventValueJson(const EventValue& value);
std::string EventDataJson(const EventData& data);

// The value's invariant text form ("True"/"False", decimal numbers in their shortest round-trip
// form, text as it is, objects as JSON); none stays none.
std::optional<std::string> EventValueText(const EventValue& value);

// A member's value: integers of up to 32 bits as int32, wider ones as int64, texts as text, an
// empty optional as none, anything else by its JSON form.
template <class T>
EventValue ToEventValue(const T& value);

namespace detail {
template <class T>
struct IsOptionalValue : std::false_type {};
template <class T>
struct IsOptionalValue<std::optional<T>> : std::true_type {};
}  // namespace detail

template <class T>
EventValue ToEventValue(const T& value) {
  if constexpr (std::is_same_v<T, EventValue>) {
    return value;
  } else if constexpr (std::is_same_v<T, bool>) {
    return value;
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T> && sizeof(T) <= 4) {
    return static_cast<std::int32_t>(value);
  } else if constexpr (std::is_integral_v<T>) {
    return static_cast<std::int64_t>(value);
  } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
    return value;
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (detail::IsOptionalValue<T>::value) {
    if (!value) return std::monostate{};
    return ToEventValue(*value);
  } else if constexpr (std::is_same_v<T, EventData>) {
    return ToJsonValue(value);
  } else {
    return platform::ToJson(value);
  }
}

}  // namespace services
