/*
 * Detaches handlers through a weak channel reference; destruction and move assignment both go
 * through Dispose.
 */
#include "platform/messaging/subscription.hpp"

#include <utility>

namespace platform::messaging {

Subscription::Subscription(std::weak_ptr<detail::Channel> channel, std::uint64_t id)
    : channel_(std::move(channel)), id_(id) {}

Subscription::Subscription(Subscription&& other) noexcept
    : channel_(std::move(other.channel_)), id_(std::exchange(other.id_, 0)) {}

Subscription& Subscription::operator=(Subscription&& other) noexcept {
  if (this != &other) {
    Dispose();
    channel_ = std::move(other.channel_);
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

Subscription::~Subscription() { Dispose(); }

void Subscription::Dispose() {
  // The reference is emptied before the channel is called, so a repeated or re-entrant Dispose
  // finds nothing to lock.
  auto channel = std::exchange(channel_, {}).lock();
  if (channel) channel->Unsubscribe(std::exchange(id_, 0));
}

}  // namespace platform::messaging
