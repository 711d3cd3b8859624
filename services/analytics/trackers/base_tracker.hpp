#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/composite_disposable.hpp"
#include "platform/core/task.hpp"
#include "platform/core/task_completion_source.hpp"
#include "platform/core/type_id.hpp"
#include "platform/sdk/text_values.hpp"
#include "services/analytics/analytic_config.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/i_event.hpp"
#include "services/analytics/trackers/analytics_event_customization_config.hpp"

namespace services {

// Replaces the ordinary sending of one event class.
using EventDelegate =
    std::function<void(IEvent& trackedEvent, const std::optional<EventData>& data)>;
using EventDelegates = std::unordered_map<platform::TypeId, EventDelegate>;

// Connects the analytics service to one outside analytics service: takes every tracked event,
// decides whether it concerns this service, names it and its parameters for the service and
// sends it. A handler failure is reported and never reaches the other trackers.
class BaseTracker : public framework::IInitializable {
 public:
  // Without a customisation the tracker ignores, filters and renames nothing.
  BaseTracker(std::shared_ptr<framework::SignalBus> signalBus,
              std::shared_ptr<AnalyticConfig> analyticConfig,
              std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig = nullptr);
  ~BaseTracker() override;

  // Sets the SDK up, then listens to the tracked events and user-id changes. A set-up that fails
  // is reported and leaves this tracker idle for the run; the services after it still start.
  void Initialize() override;

  // A rename from CustomEventKeys (taken as it is), else the snake_case form.
  std::string GetCorrectName(const std::string& rawName) const;
  // Every member under its final name, in declaration order. Two members with one final name
  // throw std::invalid_argument.
  EventData ConvertObjectToDic(const IEvent& trackedEvent) const;
  // The payload of a receipt object whose Store, TransactionID and Payload are all set; else the
  // text as it is.
  static std::string CheckReceiptFormat(const std::string& receipt);

 protected:
  virtual platform::TaskCompletionSource<bool>& TrackerReady() = 0;
  // The customisation's sets and renames; none without one.
  virtual const std::unordered_set<platform::TypeId>* IgnoreEvents() const;
  virtual const std::unordered_set<std::string>* IncludeEvents() const;
  virtual const std::unordered_map<std::string, std::string>* CustomEventKeys() const;
  virtual std::optional<EventDelegates> CustomEventDelegates() const = 0;
  virtual void OnChangedProps(const EventData& changedProps) = 0;
  // `data` is none only for an event sent without parameters.
  virtual void OnEvent(const std::string& name, const EventData* data) = 0;
  // Throws when the SDK cannot be set up.
  virtual platform::Task<> TrackerSetup() = 0;
  virtual void SetUserId(const std::string& userId) = 0;

  // Each value's invariant text form, none kept as none; empty for no data.
  static platform::sdk::TextValues ToTextValues(const EventData* data);

  std::shared_ptr<AnalyticConfig> analyticConfig_;
  std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig_;

 private:
  void EventTracked(const EventTrackedSignal& signal);
  void OnSetUserId(const SetUserIdSignal& signal);
  platform::Task<> HandleWhenReady(EventTrackedSignal signal);
  void Handle(const EventTrackedSignal& signal);

  std::shared_ptr<framework::SignalBus> signalBus_;
  platform::CompositeDisposable subscriptions_;  // released when the tracker is destroyed
};

}  // namespace services
