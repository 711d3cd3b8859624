#pragma once

#include <memory>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "services/ads/settings/third_parties_config.hpp"

namespace services {

// The hook of the platform's app-tracking permission request: after a short delay it runs the
// request when the settings ask for it. On this platform the request completes at once.
class AppTrackingServices : public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<ThirdPartiesConfig, framework::SignalBus>;
  using Interfaces = platform::di::Types<framework::IInitializable>;

  AppTrackingServices(std::shared_ptr<ThirdPartiesConfig> config,
                      std::shared_ptr<framework::SignalBus> signalBus);
  ~AppTrackingServices() override;

  void Initialize() override;
  platform::Task<> RequestTracking() { return platform::CompletedTask(); }
  virtual int DelayRequestTrackingMillisecond() const { return 100; }

 private:
  platform::Task<> RequestAfterDelay(platform::CancellationToken token);

  std::shared_ptr<ThirdPartiesConfig> config_;
  std::shared_ptr<framework::SignalBus> signalBus_;  // kept for the platforms that announce ATT
  platform::CancellationTokenSource lifetime_;
};

}  // namespace services
