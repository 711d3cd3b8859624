#pragma once

namespace platform::messaging {

// The publishing side of the broker of message type T.
template <class T>
class IPublisher {
 public:
  virtual ~IPublisher() = default;
  // Delivers `message` to every current subscriber, in subscription order, before returning.
  virtual void Publish(const T& message) = 0;
};

}  // namespace platform::messaging
