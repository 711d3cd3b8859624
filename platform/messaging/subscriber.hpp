#pragma once

#include <functional>

#include "platform/messaging/subscription.hpp"

namespace platform::messaging {

// The subscribing side of the broker of message type T.
template <class T>
class ISubscriber {
 public:
  virtual ~ISubscriber() = default;
  // The handler runs on every later publish until the returned subscription is disposed.
  virtual Subscription Subscribe(std::function<void(const T&)> handler) = 0;
};

}  // namespace platform::messaging
