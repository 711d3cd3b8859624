#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/messaging/publisher.hpp"
#include "platform/messaging/subscriber.hpp"
#include "platform/messaging/subscription.hpp"

namespace platform::messaging {
namespace detail {

// The subscribers of one message type. A delivery walks the subscribers present when it began,
// by index: subscribing during it appends (seen from the next publish on), unsubscribing only
// marks the entry, and marked entries are removed once no delivery is running. Entries live on
// the heap so that a handler being called stays where it is while the list grows.
template <class T>
class ChannelState final : public Channel {
 public:
  std::uint64_t Add(std::function<void(const T&)> handler) {
    const std::uint64_t id = nextId_++;
    entries_.push_back(std::make_unique<Entry>(Entry{id, std::move(handler), true}));
    return id;
  }

  void Unsubscribe(std::uint64_t id) override {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [id](const auto& entry) { return entry->id == id; });
    if (it == entries_.end() || !(*it)->active) return;
    if (depth_ > 0) {
      (*it)->active = false;
      ++inactive_;
      return;
    }
    Remove(it);
  }

  void Publish(const T& message) {
    const std::size_t count = entries_.size();
    Delivery delivery(*this);
    for (std::size_t i = 0; i < count; ++i) {
      Entry& entry = *entries_[i];
      if (entry.active) entry.handler(message);
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    std::function<void(const T&)> handler;
    bool active;
  };

  class Delivery {
   public:
    explicit Delivery(ChannelState& channel) : channel_(channel) { ++channel_.depth_; }
    ~Delivery() {
      if (--channel_.depth_ == 0) channel_.Sweep();
    }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

   private:
    ChannelState& channel_;
  };

  // The list is made consistent before the handler is destroyed: its captures may unsubscribe,
  // subscribe or publish on this channel again.
  void Remove(typename std::vector<std::unique_ptr<Entry>>::iterator it) {
    std::unique_ptr<Entry> removed = std::move(*it);
    entries_.erase(it);
  }

  void Sweep() {
    while (inactive_ > 0 && depth_ == 0) {
      auto it = std::find_if(entries_.begin(), entries_.end(),
                             [](const auto& entry) { return !entry->active; });
      --inactive_;
      Remove(it);
    }
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  std::size_t inactive_ = 0;
};

}  // namespace detail

// The one channel of message type T: delivery is synchronous, on the publishing thread, in
// subscription order; a handler may publish again (delivered at once, nested) and may subscribe
// or unsubscribe safely. A publish allocates nothing. Single-threaded; the broker must outlive
// the publishes running on it. An exception from a handler reaches the publisher and ends that
// delivery.
template <class T>
class Broker final : public IPublisher<T>, public ISubscriber<T> {
 public:
  Broker() : channel_(std::make_shared<detail::ChannelState<T>>()) {}
  Broker(const Broker&) = delete;
  Broker& operator=(const Broker&) = delete;

  void Publish(const T& message) override { channel_->Publish(message); }

  Subscription Subscribe(std::function<void(const T&)> handler) override {
    if (!handler) throw std::invalid_argument("Subscribe: no handler");
    const std::uint64_t id = channel_->Add(std::move(handler));
    return Subscription(std::weak_ptr<detail::Channel>(channel_), id);
  }

 private:
  std::shared_ptr<detail::ChannelState<T>> channel_;
};

}  // namespace platform::messaging
