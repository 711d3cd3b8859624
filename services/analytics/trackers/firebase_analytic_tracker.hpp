/*
 * Plugs Firebase into the flow that BaseTracker runs: the base reaches this class through the
 * protected overrides, and the calls to the SDK go out through firebase_, which turns event values
 * into typed parameters. CheckConventions only judges an event's data and changes nothing.
 */
#pragma once

#include <memory>

#include "platform/di/deps.hpp"
#include "platform/sdk/firebase/analytics.hpp"
#include "services/analytics/trackers/analytics_event_customization_config.hpp"
#include "services/analytics/trackers/base_tracker.hpp"
#include "services/analytics/trackers/firebase_analytics.hpp"

namespace services {

// Sends events to Firebase Analytics, refusing (with an error line) what Firebase's naming rules
// would refuse.
class FirebaseAnalyticTracker final : public BaseTracker {
 public:
  using Dependencies =
      platform::di::Deps<framework::SignalBus, AnalyticConfig, AnalyticsEventCustomizationConfig,
                         platform::sdk::firebase::IFirebaseAnalytics>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  // The parameters stand in the same order as the types in Dependencies; keep the two lists in
  // step.
  FirebaseAnalyticTracker(std::shared_ptr<framework::SignalBus> signalBus,
                          std::shared_ptr<AnalyticConfig> analyticConfig,
                          std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                          std::shared_ptr<platform::sdk::firebase::IFirebaseAnalytics> sdk);

  // The first invalid entry is reported and answers false.
  bool CheckConventions(const EventData& data) const;

 protected:
  // Hands out the member itself, so whoever completes or awaits it works on the same source, which
  // lives as long as the tracker.
  platform::TaskCompletionSource<bool>& TrackerReady() override { return trackerReady_; }
  std::optional<EventDelegates> CustomEventDelegates() const override { return std::nullopt; }
  void OnChangedProps(const EventData& changedProps) override;
  void OnEvent(const std::string& name, const EventData* data) override;
  platform::Task<> TrackerSetup() override;
  // The id is passed on as it is, without the naming checks.
  void SetUserId(const std::string& userId) override { firebase_.SetUserId(userId); }

 private:
  FirebaseAnalytics firebase_;
  platform::TaskCompletionSource<bool> trackerReady_;
};

}  // namespace services
