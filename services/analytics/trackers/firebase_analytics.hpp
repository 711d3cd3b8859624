#pragma once

#include <memory>
#include <string>

#include "platform/sdk/firebase/analytics.hpp"
#include "services/analytics/event_value.hpp"

namespace services {

// The Firebase tracker's side of the Firebase Analytics SDK: typed parameters from event values.
class FirebaseAnalytics {
 public:
  explicit FirebaseAnalytics(std::shared_ptr<platform::sdk::firebase::IFirebaseAnalytics> sdk)
      : sdk_(std::move(sdk)) {}

  void SetUserId(const std::string& userId) { sdk_->SetUserId(userId); }
  // One user property per entry: a text as it is, any other value as its JSON text; entries
  // without a value are skipped.
  void SetUserProperty(const EventData& properties);
  void LogEvent(const std::string& name) { sdk_->LogEvent(name); }
  // One typed parameter per entry, in order: integers as integers, floating-point numbers as
  // such, texts as texts, anything else as its JSON text.
  void LogEvent(const std::string& name, const EventData& parameters);

  static platform::sdk::firebase::Parameter ToParameter(const std::string& name,
                                                        const EventValue& value);

 private:
  std::shared_ptr<platform::sdk::firebase::IFirebaseAnalytics> sdk_;
};

}  // namespace services
