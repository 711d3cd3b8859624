/*
 * Registers one shared deep-link service under the interfaces it implements, not under its own
 * class, and declares on the same builder the signal that goes with it.
 */
#pragma once

#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/services/deep_link_service.hpp"
#include "metagame/signals/on_deep_link_active_signal.hpp"
#include "platform/di/container_builder.hpp"

namespace metagame {

// The deep-link service and its signal.
class DeepLinkServiceKovix {
 public:
  DeepLinkServiceKovix() = delete;

  static void RegisterDeepLinkService(platform::di::ContainerBuilder& builder) {
    builder.Register<DeepLinkService>(platform::di::Lifetime::Singleton).AsImplementedInterfaces();
    framework::SignalBusKovix::DeclareSignal<OnDeepLinkActiveSignal>(builder);
  }
};

}  // namespace metagame
