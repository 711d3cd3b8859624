/*
 * Declares the tracker that binds the BaseTracker flow to the AppsFlyer SDK. It is exposed as
 * IInitializable, and the inherited Initialize runs TrackerSetup and then subscribes to the
 * signals that lead to the other overrides. Those overrides share one SDK pointer.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "platform/di/deps.hpp"
#include "platform/sdk/appsflyer/appsflyer_sdk.hpp"
#include "services/analytics/trackers/analytics_event_customization_config.hpp"
#include "services/analytics/trackers/base_tracker.hpp"

namespace services {

// Sends events to AppsFlyer, purchases as "af_purchase" and paid ad impressions as ad revenue.
class AppsflyerTracker final : public BaseTracker {
 public:
  using Dependencies =
      platform::di::Deps<framework::ILogService, framework::SignalBus, AnalyticConfig,
                         AnalyticsEventCustomizationConfig, platform::sdk::appsflyer::IAppsFlyer>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  // The parameters follow the order of Dependencies; keep the two lists in step.
  AppsflyerTracker(std::shared_ptr<framework::ILogService> logger,
                   std::shared_ptr<framework::SignalBus> signalBus,
                   std::shared_ptr<AnalyticConfig> analyticConfig,
                   std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                   std::shared_ptr<platform::sdk::appsflyer::IAppsFlyer> sdk);

  // Both senders read their values from the event itself and leave data unused.
  void TrackIAP(IEvent& trackedEvent, const std::optional<EventData>& data) const;
  void TrackAdsRevenue(IEvent& trackedEvent, const std::optional<EventData>& data) const;

 protected:
  platform::TaskCompletionSource<bool>& TrackerReady() override { return trackerReady_; }
  std::optional<EventDelegates> CustomEventDelegates() const override;
  void OnChangedProps(const EventData& changedProps) override;
  void OnEvent(const std::string& name, const EventData* data) override;
  // Throws without an app id or a dev key.
  platform::Task<> TrackerSetup() override;
  // Called straight from the user-id signal, without a look at trackerReady_.
  void SetUserId(const std::string& userId) override { sdk_->SetCustomerUserId(userId); }

 private:
  std::shared_ptr<framework::ILogService> logger_;
  std::shared_ptr<platform::sdk::appsflyer::IAppsFlyer> sdk_;
  // Stays pending when set-up throws, so a later TrackerSetup call would try again.
  platform::TaskCompletionSource<bool> trackerReady_;
};

}  // namespace services
