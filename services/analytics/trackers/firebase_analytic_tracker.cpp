/*
 * Passes user properties and events to Firebase, checking event names and parameters against its
 * rules first. OnEvent tests the name, then CheckConventions tests the parameters, and one failure
 * drops the whole event with an error in the log. Set-up has nothing to wait for, so events are
 * handled as soon as they arrive.
 */
#include "services/analytics/trackers/firebase_analytic_tracker.hpp"

#include <fmt/format.h>

#include "platform/core/console.hpp"
#include "services/analytics/trackers/firebase_extension.hpp"

namespace services {

FirebaseAnalyticTracker::FirebaseAnalyticTracker(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> analyticConfig,
    std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
    std::shared_ptr<platform::sdk::firebase::IFirebaseAnalytics> sdk)
    : BaseTracker(std::move(signalBus), std::move(analyticConfig), std::move(customizationConfig)),
      firebase_(std::move(sdk)) {}

platform::Task<> FirebaseAnalyticTracker::TrackerSetup() {
  // Needs no pending check, because a second TrySetResult changes nothing.
  trackerReady_.TrySetResult(true);
  return platform::CompletedTask();
}

void FirebaseAnalyticTracker::OnChangedProps(const EventData& changedProps) {
  firebase_.SetUserProperty(changedProps);
}

void FirebaseAnalyticTracker::OnEvent(const std::string& name, const EventData* data) {
  // This is the final name, so a rename from CustomEventKeys has to satisfy the rules as well.
  if (const std::string reason = FirebaseExtension::IsNameValid(name);
      reason != FirebaseExtension::Valid) {
    platform::Console::LogError("Firebase: Event name error: " + name + " " + reason);
    return;
  }
  if (!data) {
    firebase_.LogEvent(name);
    platform::Console::Log("Firebase: OnEvent - " + name);
    return;
  }
  // Checked before logging, so the line below appears only for events that are sent on.
  if (!CheckConventions(*data)) return;
  platform::Console::Log("Firebase: OnEvent - " + name + " - " + EventDataJson(*data));
  firebase_.LogEvent(name, *data);
}

bool FirebaseAnalyticTracker::CheckConventions(const EventData& data) const {
  for (const auto& [key, value] : data) {
    // Used only in the error messages, where a missing value shows as empty text; the check below
    // gets the original value.
    const std::string valueText = EventValueText(value).value_or("");
    if (const std::string reason = FirebaseExtension::IsNameValid(key);
        reason != FirebaseExtension::Valid) {
      platform::Console::LogError(fmt::format("Parameter name error: {0} {1}",
                                              fmt::format("[{}, {}]", key, valueText), reason));
      // Stops at the first problem: if the third of five parameters is bad, the last two are not
      // examined.
      return false;
    }
    if (const std::string reason = FirebaseExtension::IsParameterValueValid(value);
        reason != FirebaseExtension::Valid) {
      platform::Console::LogError(fmt::format("Parameter value error: {0} {1}", valueText, reason));
      return false;
    }
  }
  return true;
}

}  // namespace services
