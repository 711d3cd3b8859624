#pragma once

#include "framework/signals/signal_bus.hpp"
#include "platform/core/type_id.hpp"
#include "platform/di/container_builder.hpp"

namespace framework {

// Registers the signal bus and declares signal types in a container.
class SignalBusKovix {
 public:
  SignalBusKovix() = delete;

  // One bus per scope, bound as its interfaces and itself.
  static void RegisterSignalBus(platform::di::ContainerBuilder& builder);

  // The one broker of TSignal, in the scope where it is declared (the project scope), shared by
  // every bus of that scope and of its descendants. Every signal type shares one broker class
  // and one registration path; only its key differs.
  template <class TSignal>
  static void DeclareSignal(platform::di::ContainerBuilder& builder) {
    DeclareSignal(builder, platform::TypeIdOf<detail::SignalBroker<TSignal>>());
  }

 private:
  static void DeclareSignal(platform::di::ContainerBuilder& builder, platform::TypeId broker);
};

}  // namespace framework
