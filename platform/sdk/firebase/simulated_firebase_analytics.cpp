/*
 * Turns each analytics call into a named report with JSON arguments and hands it to the recorder.
 * The overloads that carry parameters meet in ToJson, while the one without them reports an empty
 * object, so every LogEvent report has a "parameters" entry.
 */
#include "platform/sdk/firebase/simulated_firebase_analytics.hpp"

namespace platform::sdk::firebase {

namespace {

Json ToJson(const std::vector<Parameter>& parameters) {
  Json object = Json::object();
  for (const auto& parameter : parameters) {
    // The visitor sees the stored type, so an integer 3 stays a JSON integer and 1.5 a JSON float.
    // When a name occurs twice, the later value replaces the earlier one.
    std::visit([&](const auto& value) { object[parameter.name] = value; }, parameter.value);
  }
  return object;
}

}  // namespace

SimulatedFirebaseAnalytics::SimulatedFirebaseAnalytics(const SimulationSettings& settings,
                                                       FrameLoop& loop)
    : recorder_(settings.dataDir, "firebase", loop) {}

void SimulatedFirebaseAnalytics::SetUserId(const std::string& userId) {
  recorder_.Report("SetUserId", {{"user_id", userId}});
}

void SimulatedFirebaseAnalytics::SetUserProperty(const std::string& name,
                                                 const std::string& value) {
  recorder_.Report("SetUserProperty", {{"name", name}, {"value", value}});
}

void SimulatedFirebaseAnalytics::LogEvent(const std::string& name) {
  recorder_.Report("LogEvent", {{"name", name}, {"parameters", Json::object()}});
}

void SimulatedFirebaseAnalytics::LogEvent(const std::string& name, const Parameter& parameter) {
  // Naming the vector type selects the vector overload, so this does not call itself.
  LogEvent(name, std::vector<Parameter>{parameter});
}

void SimulatedFirebaseAnalytics::LogEvent(const std::string& name,
                                          const std::vector<Parameter>& parameters) {
  recorder_.Report("LogEvent", {{"name", name}, {"parameters", ToJson(parameters)}});
}

}  // namespace platform::sdk::firebase
