/*
 * Turns event values into JSON or plain text by visiting the variant, with the branch for each
 * type picked at compile time. The string functions for JSON build a Json value first and then
 * dump it.
 */
#include "services/analytics/event_value.hpp"

#include <fmt/format.h>

namespace services {

platform::Json ToJsonValue(const EventValue& value) {
  return std::visit(
      [](const auto& v) -> platform::Json {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          return nullptr;
        } else if constexpr (std::is_same_v<V, float>) {
          // Widened to a double, 0.1f would read 0.10000000149011612, so floats take the
          // platform's own conversion.
          return platform::ToJson(v);
        } else {
          return platform::Json(v);
        }
      },
      value);
}

std::string EventValueJson(const EventValue& value) {
  return platform::DumpJson(ToJsonValue(value));
}

platform::Json ToJsonValue(const EventData& data) {
  platform::Json object = platform::Json::object();
  // Items are added in the map's insertion order; a none is kept as null, not dropped.
  for (const auto& [name, item] : data) object[name] = ToJsonValue(item);
  return object;
}

std::string EventDataJson(const EventData& data) { return platform::DumpJson(ToJsonValue(data)); }

std::optional<std::string> EventValueText(const EventValue& value) {
  return std::visit(
      [](const auto& v) -> std::optional<std::string> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) {
          // No text at all, which keeps none distinct from the text "null".
          return std::nullopt;
        } else if constexpr (std::is_same_v<V, bool>) {
          // Capitalised here, while the JSON form is lower case.
          return v ? "True" : "False";
        } else if constexpr (std::is_same_v<V, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<V, platform::Json>) {
          return platform::DumpJson(v);
        } else {
          return fmt::format("{}", v);
        }
      },
      value);
}

}  // namespace services
