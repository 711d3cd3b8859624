#pragma once

#include <cstdint>
#include <memory>

namespace platform::messaging {

namespace detail {

// The side of a broker that a subscription handle talks to.
class Channel {
 public:
  virtual ~Channel() = default;
  virtual void Unsubscribe(std::uint64_t id) = 0;
};

}  // namespace detail

// One subscription to a broker. Disposing it (or destroying it) detaches the handler; a handler
// detached during a delivery that has not been called yet is not called. Outliving the broker is
// safe. Move-only.
class [[nodiscard]] Subscription {
 public:
  Subscription() = default;
  Subscription(std::weak_ptr<detail::Channel> channel, std::uint64_t id);
  Subscription(Subscription&& other) noexcept;
  Subscription& operator=(Subscription&& other) noexcept;
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription();

  void Dispose();

 private:
  std::weak_ptr<detail::Channel> channel_;
  std::uint64_t id_ = 0;
};

}  // namespace platform::messaging
