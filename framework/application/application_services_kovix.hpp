#pragma once

#include "platform/di/container_builder.hpp"
#include "platform/engine/transform.hpp"

namespace framework {

// Registers the application-lifecycle services and declares their signals.
class ApplicationServicesKovix {
 public:
  ApplicationServicesKovix() = delete;

  // MinimizeAppService as a component on a new object under `rootTransform` (single instance,
  // as itself), created and handed the scope's SignalBus and IHandleUserDataServices as soon as
  // the scope is built; then ApplicationPauseSignal, ApplicationQuitSignal and
  // UpdateTimeAfterFocusSignal are declared. The scope also needs a platform::ISystemClock.
  static void RegisterApplicationServices(platform::di::ContainerBuilder& builder,
                                          platform::Transform& rootTransform);
};

}  // namespace framework
