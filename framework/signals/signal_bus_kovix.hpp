#pragma once

#include "framework/signals/signal_bus.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/messaging/broker.hpp"

namespace framework {

// Registers the signal bus and declares signal types in a container.
class SignalBusKovix {
 public:
  SignalBusKovix() = delete;

  // One bus per scope, bound as its interfaces and itself.
  static void RegisterSignalBus(platform::di::ContainerBuilder& builder);

  // The one broker of TSignal, in the scope where it is declared (the project scope), shared by
  // every bus of that scope and of its descendants.
  template <class TSignal>
  static void DeclareSignal(platform::di::ContainerBuilder& builder) {
    builder.Register<platform::messaging::Broker<TSignal>>(platform::di::Lifetime::Singleton)
        .template As<platform::messaging::IPublisher<TSignal>>()
        .template As<platform::messaging::ISubscriber<TSignal>>();
  }
};

}  // namespace framework
