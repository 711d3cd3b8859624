#pragma once

#include "platform/di/container_builder.hpp"

namespace services {

// Registers the ad services in the project scope.
class AdServiceKovix {
 public:
  AdServiceKovix() = delete;

  // In this order: AdServicesConfig, MiscConfig, the AppLovin MAX service, the AdMob service,
  // the AdMob app-open service, the preload service, the ad revenue trackers, the tracking and
  // the consent services; then the ad signals. The order is the order of their start-up and of
  // the service lists the ad policy receives.
  static void RegisterAdService(platform::di::ContainerBuilder& builder);
  // The ad signals, ending with AdRequestSignal.
  static void DeclareAdSignals(platform::di::ContainerBuilder& builder);
};

}  // namespace services
