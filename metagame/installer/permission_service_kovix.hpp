/*
 * Binds the Android permission service to its interface as a single instance and declares the
 * start and complete signals of a permission request on the same builder.
 */
#pragma once

#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/services/android_permission_service.hpp"
#include "metagame/signals/on_request_permission_complete_signal.hpp"
#include "metagame/signals/on_request_permission_start_signal.hpp"
#include "platform/di/container_builder.hpp"

namespace metagame {

// The runtime-permission service and its signals.
class PermissionServiceKovix {
 public:
  PermissionServiceKovix() = delete;

  static void RegisterPermissionService(platform::di::ContainerBuilder& builder) {
    // Only the interface is named, so users depend on IPermissionService and not on the Android
    // class.
    builder.Register<AndroidPermissionService>(platform::di::Lifetime::Singleton)
        .As<IPermissionService>();
    framework::SignalBusKovix::DeclareSignal<OnRequestPermissionStartSignal>(builder);
    framework::SignalBusKovix::DeclareSignal<OnRequestPermissionCompleteSignal>(builder);
  }
};

}  // namespace metagame
