/*
 * Turns event data into Firebase SDK calls. User properties go out as text, one call per entry,
 * while event parameters keep their number types through ToParameter. Nothing is checked against
 * the naming rules here, so callers must do that first.
 */
#include "services/analytics/trackers/firebase_analytics.hpp"

#include <vector>

namespace services {

using platform::sdk::firebase::Parameter;

void FirebaseAnalytics::SetUserProperty(const EventData& properties) {
  for (const auto& [name, value] : properties) {
    if (std::holds_alternative<std::monostate>(value)) continue;
    // JSON would put quotes around a text, so English is sent bare, while true or 3 goes through
    // EventValueJson.
    const auto* text = std::get_if<std::string>(&value);
    sdk_->SetUserProperty(name, text ? *text : EventValueJson(value));
  }
}

void FirebaseAnalytics::LogEvent(const std::string& name, const EventData& parameters) {
  if (parameters.empty()) {
    sdk_->LogEvent(name);
  } else if (parameters.size() == 1) {
    const auto& [key, value] = *parameters.begin();
    sdk_->LogEvent(name, ToParameter(key, value));
  } else {
    std::vector<Parameter> list;
    list.reserve(parameters.size());
    for (const auto& [key, value] : parameters) list.push_back(ToParameter(key, value));
    sdk_->LogEvent(name, list);
  }
}

Parameter FirebaseAnalytics::ToParameter(const std::string& name, const EventValue& value) {
  // get_if matches the exact type held, so a bool is not taken for an integer: it falls through to
  // the JSON text at the end, as does an entry without a value.
  if (const auto* i = std::get_if<std::int32_t>(&value)) return Parameter(name, *i);
  if (const auto* l = std::get_if<std::int64_t>(&value)) return Parameter(name, *l);
  if (const auto* f = std::get_if<float>(&value)) return Parameter(name, *f);
  if (const auto* d = std::get_if<double>(&value)) return Parameter(name, *d);
  if (const auto* s = std::get_if<std::string>(&value)) return Parameter(name, *s);
  return Parameter(name, EventValueJson(value));
}

}  // namespace services
