#pragma once

#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/signals/on_request_permission_complete_signal.hpp"
#include "metagame/signals/on_request_permission_start_signal.hpp"
#include "platform/di/container_builder.hpp"

namespace metagame {

// The runtime-permission signals (the permission service joins them when it is built).
class PermissionServiceKovix {
 public:
  PermissionServiceKovix() = delete;

  static void RegisterPermissionService(platform::di::ContainerBuilder& builder) {
    framework::SignalBusKovix::DeclareSignal<OnRequestPermissionStartSignal>(builder);
    framework::SignalBusKovix::DeclareSignal<OnRequestPermissionCompleteSignal>(builder);
  }
};

}  // namespace metagame
