/*
 * Declares the tracker that binds the BaseTracker flow to the ByteBrew SDK. The inherited
 * Initialize calls TrackerSetup, and signals from the bus then reach the remaining overrides,
 * which share the SDK pointer.
 */
#pragma once

#include <memory>

#include "platform/di/deps.hpp"
#include "platform/sdk/bytebrew/bytebrew_sdk.hpp"
#include "services/analytics/trackers/analytics_event_customization_config.hpp"
#include "services/analytics/trackers/base_tracker.hpp"

namespace services {

// Sends events to ByteBrew as custom events and user properties as typed attributes.
class ByteBrewTracker final : public BaseTracker {
 public:
  using Dependencies =
      platform::di::Deps<framework::SignalBus, AnalyticConfig, AnalyticsEventCustomizationConfig,
                         platform::sdk::bytebrew::IByteBrew>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  // The parameters follow the order of Dependencies, so change both together.
  ByteBrewTracker(std::shared_ptr<framework::SignalBus> signalBus,
                  std::shared_ptr<AnalyticConfig> analyticConfig,
                  std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                  std::shared_ptr<platform::sdk::bytebrew::IByteBrew> sdk);

 protected:
  platform::TaskCompletionSource<bool>& TrackerReady() override { return trackerReady_; }
  // The empty map gives no event class special treatment; purchases too pass the filters and end
  // in OnEvent.
  std::optional<EventDelegates> CustomEventDelegates() const override { return EventDelegates{}; }
  void OnChangedProps(const EventData& changedProps) override;
  void OnEvent(const std::string& name, const EventData* data) override;
  platform::Task<> TrackerSetup() override;
  void SetUserId(const std::string& userId) override;

 private:
  std::shared_ptr<platform::sdk::bytebrew::IByteBrew> sdk_;
  // Completed once, at the end of TrackerSetup; BaseTracker reads it before handling an event.
  platform::TaskCompletionSource<bool> trackerReady_;
};

}  // namespace services
