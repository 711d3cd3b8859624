#pragma once

#include <memory>
#include <utility>

#include "framework/signals/signal_bus.hpp"
#include "platform/core/type_id.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/messaging/broker_core.hpp"
#include "platform/messaging/publisher.hpp"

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
  // The broker's publishing side stays resolvable as IPublisher<TSignal>, for a publisher that
  // must outlive the scope of its bus.
  template <class TSignal>
  static void DeclareSignal(platform::di::ContainerBuilder& builder) {
    const platform::TypeId broker = platform::TypeIdOf<detail::SignalBroker<TSignal>>();
    DeclareSignal(builder, broker);
    builder.RegisterFactory(
        platform::TypeIdOf<platform::messaging::IPublisher<TSignal>>(),
        [broker](platform::di::Scope& scope) -> std::shared_ptr<void> {
          return std::shared_ptr<platform::messaging::IPublisher<TSignal>>(
              std::make_shared<Publisher<TSignal>>(CoreOf(scope, broker)));
        },
        platform::di::Lifetime::Singleton);
  }

 private:
  template <class TSignal>
  class Publisher final : public platform::messaging::IPublisher<TSignal> {
   public:
    explicit Publisher(std::shared_ptr<platform::messaging::BrokerCore> core)
        : core_(std::move(core)) {}
    void Publish(const TSignal& signal) override { core_->Publish(&signal); }

   private:
    std::shared_ptr<platform::messaging::BrokerCore> core_;
  };

  static void DeclareSignal(platform::di::ContainerBuilder& builder, platform::TypeId broker);
  static std::shared_ptr<platform::messaging::BrokerCore> CoreOf(platform::di::Scope& scope,
                                                                 platform::TypeId broker);
};

}  // namespace framework
