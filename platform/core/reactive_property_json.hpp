#pragma once

#include <utility>

#include "platform/core/json.hpp"
#include "platform/core/reactive_property.hpp"

namespace platform {

// Stored as an object whose "Value" holds the value. Reading sets the value (notifying the
// subscribers when it changes); a document without "Value" leaves it as it is.
template <typename T>
struct JsonAdapter<ReactiveProperty<T>> {
  static Json Write(const ReactiveProperty<T>& property) {
    Json out = Json::object();
    try {
      out["Value"] = ToJson(property.Value());
    } catch (const JsonError& error) {
      throw error.Within("Value");
    }
    return out;
  }
  static void Read(const Json& json, ReactiveProperty<T>& property) {
    if (!json.is_object()) detail::ThrowJsonTypeMismatch("an object", json);
    const auto member = json.find("Value");
    if (member == json.end()) return;
    T value = property.Value();
    try {
      FromJsonInto(*member, value);
    } catch (const JsonError& error) {
      throw error.Within("Value");
    }
    property.SetValue(std::move(value));
  }
};

}  // namespace platform
