/*
 * Asks for tracking permission once, some time after start-up, if the configuration wants it.
 * Initialize starts the wait without blocking, and the destructor cancels it.
 */
#include "services/consent/app_tracking_services.hpp"

#include "platform/core/awaitables.hpp"

namespace services {

AppTrackingServices::AppTrackingServices(std::shared_ptr<ThirdPartiesConfig> config,
                                         std::shared_ptr<framework::SignalBus> signalBus)
    : config_(std::move(config)), signalBus_(std::move(signalBus)) {}

// The coroutine uses members after its delay, so the delay's token is cancelled when the object
// goes.
AppTrackingServices::~AppTrackingServices() { lifetime_.Cancel(); }

void AppTrackingServices::Initialize() { RequestAfterDelay(lifetime_.Token()).Forget(); }

platform::Task<> AppTrackingServices::RequestAfterDelay(platform::CancellationToken token) {
  auto delay = platform::DelayMs(DelayRequestTrackingMillisecond(), platform::DelayType::DeltaTime,
                                 std::move(token));
  co_await delay;
  // Read after the delay, so the setting's value at that moment counts.
  if (config_->AdSettings().autoRequestATT) co_await RequestTracking();
}

}  // namespace services
