/*
 * Carries events from the signal bus to the hooks of a concrete tracker. Initialize runs the
 * set-up and then subscribes; EventTracked handles an event at once or parks a copy until the
 * tracker is ready. Handle passes on changed properties, then tries a class-specific delegate,
 * then the ignore and include filters, and calls OnEvent last. Its catch block keeps a failing
 * hook from throwing into the signal bus.
 */
#include "services/analytics/trackers/base_tracker.hpp"

#include <stdexcept>

#include "framework/utilities/string_extension.hpp"
#include "platform/core/console.hpp"
#include "platform/core/json.hpp"
#include "services/analytics/common_events.hpp"

namespace services {

BaseTracker::BaseTracker(std::shared_ptr<framework::SignalBus> signalBus,
                         std::shared_ptr<AnalyticConfig> analyticConfig,
                         std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig)
    : analyticConfig_(std::move(analyticConfig)),
      customizationConfig_(std::move(customizationConfig)),
      signalBus_(std::move(signalBus)) {}

const std::unordered_set<platform::TypeId>* BaseTracker::IgnoreEvents() const {
  return customizationConfig_ ? &customizationConfig_->IgnoreEvents : nullptr;
}

const std::unordered_set<std::string>* BaseTracker::IncludeEvents() const {
  return customizationConfig_ ? &customizationConfig_->IncludeEvents : nullptr;
}

const std::unordered_map<std::string, std::string>* BaseTracker::CustomEventKeys() const {
  return customizationConfig_ ? &customizationConfig_->CustomEventKeys : nullptr;
}

// The handlers were subscribed with a plain this pointer, so they must leave the bus before the
// object is gone.
BaseTracker::~BaseTracker() { subscriptions_.Dispose(); }

void BaseTracker::Initialize() {
  try {
    TrackerSetup().Forget();
  } catch (const std::exception& error) {
    platform::Console::LogError(error.what());
    return;
  }
  // Subscribing comes after the set-up call, so a throw there leaves no handler on the bus.
  subscriptions_.Add(signalBus_->Subscribe(this, &BaseTracker::EventTracked));
  subscriptions_.Add(signalBus_->Subscribe(this, &BaseTracker::OnSetUserId));
}

void BaseTracker::OnSetUserId(const SetUserIdSignal& signal) {
  try {
    SetUserId(signal.UserId);
  } catch (const std::exception& error) {
    platform::Console::LogException(error);
  }
}

void BaseTracker::EventTracked(const EventTrackedSignal& signal) {
  const platform::Task<bool> ready = TrackerReady().GetTask();
  // A cancelled or failed readiness can no longer turn ready, so the event is dropped without a
  // log entry.
  if (ready.IsCanceled() || ready.IsFaulted()) return;
  if (!ready.IsCompleted()) {
    // The signal is reused for the next event, so the waiting handler keeps its own copy.
    HandleWhenReady(signal).Forget();
    return;
  }
  Handle(signal);
}

platform::Task<> BaseTracker::HandleWhenReady(EventTrackedSignal signal) {
  auto ready = TrackerReady().GetTask();
  co_await ready;
  Handle(signal);
}

void BaseTracker::Handle(const EventTrackedSignal& signal) {
  try {
    // Runs before the delegates and filters, so properties reach the service even when the event
    // itself is ignored, and they are set before it is sent.
    if (signal.ChangedProps) OnChangedProps(*signal.ChangedProps);
    IEvent& trackedEvent = *signal.TrackedEvent;
    const platform::TypeId type = trackedEvent.EventClass();
    if (auto delegates = CustomEventDelegates()) {
      if (auto found = delegates->find(type); found != delegates->end()) {
        if (auto* purchase = dynamic_cast<IapTransactionDidSucceed*>(&trackedEvent)) {
          // Changes the event object itself, so the delegate and later readers of that object see
          // the replaced receipt. It happens only when this tracker has a delegate for the class.
          purchase->Receipt = CheckReceiptFormat(purchase->Receipt);
        }
        // An empty function in the map sends nothing, yet the return still keeps the event off the
        // ordinary path.
        if (found->second) found->second(trackedEvent, signal.ChangedProps);
        return;
      }
    }
    if (const auto* ignored = IgnoreEvents(); ignored && ignored->contains(type)) return;

    std::string name;
    std::optional<EventData> data;
    // A CustomEvent brings its own name and properties, which are used as given, without renames
    // or snake_case.
    if (const auto* custom = dynamic_cast<const CustomEvent*>(&trackedEvent)) {
      name = custom->EventName;
      data = custom->EventProperties;
    } else {
      name = GetCorrectName(std::string(trackedEvent.EventClassName()));
      data = ConvertObjectToDic(trackedEvent);
    }
    const auto* included = IncludeEvents();
    // The include list is matched against the final name: a class LevelStart without a rename must
    // be listed as level_start. An empty name is not sent.
    if (!name.empty() && (!included || included->empty() || included->contains(name))) {
      OnEvent(name, data ? &*data : nullptr);
    }
  } catch (const std::exception& error) {
    platform::Console::LogException(error);
  }
}

std::string BaseTracker::GetCorrectName(const std::string& rawName) const {
  if (const auto* keys = CustomEventKeys()) {
    if (auto found = keys->find(rawName); found != keys->end()) return found->second;
  }
  return framework::StringExtension::ToSnakeCase(rawName);
}

EventData BaseTracker::ConvertObjectToDic(const IEvent& trackedEvent) const {
  EventData data;
  trackedEvent.ForEachMember([&](std::string_view member, EventValue value) {
    std::string name = GetCorrectName(std::string(member));
    // If Id is renamed to "level" beside a member Level, both end as "level". The exception
    // reaches Handle, which logs it and drops the whole event.
    if (data.contains(name)) {
      throw std::invalid_argument("An item with the same key has already been added. Key: " + name);
    }
    data[name] = std::move(value);
  });
  return data;
}

platform::sdk::TextValues BaseTracker::ToTextValues(const EventData* data) {
  platform::sdk::TextValues values;
  if (!data) return values;
  values.reserve(data->size());
  for (const auto& [name, value] : *data) values.emplace_back(name, EventValueText(value));
  return values;
}

std::string BaseTracker::CheckReceiptFormat(const std::string& receipt) {
  platform::Json json;
  try {
    json = platform::ParseJson(receipt);
  } catch (const platform::JsonError&) {
    return receipt;
  }
  if (!json.is_object()) return receipt;
  // A missing member and one that is not a string both read as empty, so a receipt with a numeric
  // Store is returned unchanged.
  const auto text = [&](const char* member) -> std::string {
    const auto found = json.find(member);
    return found != json.end() && found->is_string() ? found->get<std::string>() : "";
  };
  const std::string payload = text("Payload");
  // With Store "x", TransactionID "1" and Payload "p" the result is "p"; with any of the three
  // empty it is the whole original text.
  if (payload.empty() || text("Store").empty() || text("TransactionID").empty()) return receipt;
  platform::Console::LogWarning(
      "[AnalyticService BaseTracker] Wrong receipt parameter detected. Replacing it with "
      "Receipt.Payload");
  return payload;
}

}  // namespace services
