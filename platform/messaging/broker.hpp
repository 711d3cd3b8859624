#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/messaging/broker_core.hpp"
#include "platform/messaging/publisher.hpp"
#include "platform/messaging/subscriber.hpp"
#include "platform/messaging/subscription.hpp"

namespace platform::messaging {

// The one channel of message type T, a typed face over a BrokerCore: delivery is synchronous,
// on the publishing thread, in subscription order; a handler may publish again (delivered at
// once, nested) and may subscribe or unsubscribe safely. A publish allocates nothing.
// Single-threaded; the broker must outlive the publishes running on it. An exception from a
// handler reaches the publisher and ends that delivery.
template <class T>
class Broker final : public IPublisher<T>, public ISubscriber<T> {
 public:
  Broker() : core_(std::make_shared<BrokerCore>()) {}
  Broker(const Broker&) = delete;
  Broker& operator=(const Broker&) = delete;

  void Publish(const T& message) override { core_->Publish(&message); }

  Subscription Subscribe(std::function<void(const T&)> handler) override {
    if (!handler) throw std::invalid_argument("Subscribe: no handler");
    return core_->Subscribe([handler = std::move(handler)](const void* message) {
      handler(*static_cast<const T*>(message));
    });
  }

 private:
  std::shared_ptr<BrokerCore> core_;
};

}  // namespace platform::messaging
