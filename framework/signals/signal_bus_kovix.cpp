/*
 * Registers the bus and its per-signal brokers with a container builder, each broker under the key
 * by which a bus later looks it up.
 */
#include "framework/signals/signal_bus_kovix.hpp"

#include <memory>

#include "platform/messaging/broker_core.hpp"

namespace framework {

void SignalBusKovix::RegisterSignalBus(platform::di::ContainerBuilder& builder) {
  builder.Register<SignalBus>(platform::di::Lifetime::Scoped).AsImplementedInterfaces().AsSelf();
}

void SignalBusKovix::DeclareSignal(platform::di::ContainerBuilder& builder,
                                   platform::TypeId broker) {
  builder.RegisterFactory(
      broker,
      [](platform::di::Scope&) -> std::shared_ptr<void> {
        // The shared_ptr<void> still destroys this as a BrokerCore, because the deleter is fixed
        // here.
        return std::make_shared<platform::messaging::BrokerCore>();
      },
      platform::di::Lifetime::Singleton);
}

}  // namespace framework
