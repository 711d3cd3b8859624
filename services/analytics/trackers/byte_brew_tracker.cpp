/*
 * Starts ByteBrew with the Android id and key from the configuration, then passes user data and
 * events to it. Set-up finishes within the call, so BaseTracker handles events directly instead of
 * parking them. User properties keep their value types, while event parameters become text.
 */
#include "services/analytics/trackers/byte_brew_tracker.hpp"

#include "platform/core/console.hpp"

namespace services {

ByteBrewTracker::ByteBrewTracker(
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> analyticConfig,
    std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
    std::shared_ptr<platform::sdk::bytebrew::IByteBrew> sdk)
    : BaseTracker(std::move(signalBus), std::move(analyticConfig), std::move(customizationConfig)),
      sdk_(std::move(sdk)) {}

platform::Task<> ByteBrewTracker::TrackerSetup() {
  // Keeps a repeated call from initializing the SDK twice.
  if (!trackerReady_.IsPending()) return platform::CompletedTask();
  platform::Console::Log("ByteBrew: Initialize ByteBrew");
  sdk_->InitializeByteBrew(analyticConfig_->byteBrewAppIdAndroid,
                           analyticConfig_->byteBrewSDKKeyAndroid);
  platform::Console::Log("ByteBrew: Initialize Finished");
  trackerReady_.TrySetResult(true);
  return platform::CompletedTask();
}

void ByteBrewTracker::SetUserId(const std::string& userId) {
  // The id is an ordinary attribute, so it shares its keys with the properties set in
  // OnChangedProps.
  sdk_->SetCustomUserDataAttribute("user_id", userId);
}

void ByteBrewTracker::OnChangedProps(const EventData& changedProps) {
  for (const auto& [key, value] : changedProps) {
    // get_if matches the held type exactly and converts nothing: a 32-bit 5 is sent as a number, a
    // 64-bit 5 is skipped.
    if (const auto* i = std::get_if<std::int32_t>(&value)) {
      sdk_->SetCustomUserDataAttribute(key, *i);
    } else if (const auto* d = std::get_if<double>(&value)) {
      sdk_->SetCustomUserDataAttribute(key, *d);
    } else if (const auto* s = std::get_if<std::string>(&value)) {
      sdk_->SetCustomUserDataAttribute(key, *s);
    } else if (const auto* b = std::get_if<bool>(&value)) {
      sdk_->SetCustomUserDataAttribute(key, *b);
    }
    // None, 64-bit integers, single floats and objects are not attribute types of ByteBrew.
  }
}

void ByteBrewTracker::OnEvent(const std::string& name, const EventData* data) {
  // Null means no parameters; an empty EventData takes the other overload.
  if (!data) {
    sdk_->NewCustomEvent(name);
    platform::Console::Log("ByteBrew: OnEvent - " + name);
    return;
  }
  sdk_->NewCustomEvent(name, ToTextValues(data));
  platform::Console::Log("ByteBrew: OnEvent - " + name + " - " + EventDataJson(*data));
}

}  // namespace services
