#pragma once

#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/signals/on_deep_link_active_signal.hpp"
#include "platform/di/container_builder.hpp"

namespace metagame {

// The deep-link signal (the deep-link service joins it when it is built).
class DeepLinkServiceKovix {
 public:
  DeepLinkServiceKovix() = delete;

  static void RegisterDeepLinkService(platform::di::ContainerBuilder& builder) {
    framework::SignalBusKovix::DeclareSignal<OnDeepLinkActiveSignal>(builder);
  }
};

}  // namespace metagame
