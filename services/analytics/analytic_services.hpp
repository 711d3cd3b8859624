#pragma once

#include <memory>
#include <vector>

#include "framework/signals/signal_bus.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/task.hpp"
#include "platform/device/application.hpp"
#include "platform/di/deps.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/device_info.hpp"
#include "services/analytics/i_analytic_services.hpp"

namespace services {

// Stamps every tracked event with the user properties changed since the event before it and
// broadcasts both as EventTrackedSignal, which the trackers handle before Fire returns.
//
// Events tracked before Start wait; once Start has run they are delivered on the next pass of the
// frame loop, in the order tracked, so trackers that subscribe later in the same start-up pass
// receive the launch event and the device properties too. Main thread only.
class AnalyticServices final : public IAnalyticServices {
 public:
  using Dependencies = platform::di::Deps<DeviceInfo, framework::SignalBus,
                                          platform::device::IApplication, platform::ISystemClock>;
  using Interfaces = platform::di::Types<IAnalyticServices>;

  AnalyticServices(std::shared_ptr<DeviceInfo> deviceInfo,
                   std::shared_ptr<framework::SignalBus> signalBus,
                   std::shared_ptr<platform::device::IApplication> application,
                   std::shared_ptr<platform::ISystemClock> clock);
  ~AnalyticServices() override;

  services::UserProperties& UserProperties() override { return userProperties_; }
  void Start() override;
  void Track(std::shared_ptr<IEvent> trackedEvent) override;
  using IAnalyticServices::Track;

 private:
  void FillUserProperties();
  void Deliver(std::shared_ptr<IEvent> trackedEvent);
  platform::Task<> DeliverWaiting(platform::CancellationToken token);

  std::shared_ptr<DeviceInfo> deviceInfo_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<platform::device::IApplication> application_;
  std::shared_ptr<platform::ISystemClock> clock_;
  EventTrackedSignal eventTrackedSignal_;
  services::UserProperties userProperties_;
  std::vector<std::shared_ptr<IEvent>> waiting_;
  platform::CancellationTokenSource lifetime_;
  bool started_ = false;
  bool passThrough_ = false;
};

}  // namespace services
