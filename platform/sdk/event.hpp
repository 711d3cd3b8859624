#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace platform::sdk {

using EventToken = std::uint64_t;

// A callback list of an SDK. Handlers are added and removed by token from any thread. A raise
// runs the handlers present when it starts, skipping any removed meanwhile, outside the lock, so
// a handler may add or remove handlers.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(const Args&...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  EventToken Add(Handler handler) {
    std::lock_guard lock(mutex_);
    auto entry = std::make_shared<Entry>();
    entry->token = next_++;
    entry->handler = std::move(handler);
    entries_.push_back(entry);
    return entry->token;
  }

  // False when the token is not (or no longer) registered.
  bool Remove(EventToken token) {
    std::lock_guard lock(mutex_);
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if ((*it)->token == token) {
        (*it)->active = false;
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }

  void Raise(const Args&... args) const {
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
      std::lock_guard lock(mutex_);
      if (entries_.empty()) return;
      snapshot = entries_;
    }
    for (const auto& entry : snapshot) {
      if (entry->active) entry->handler(args...);
    }
  }

 private:
  struct Entry {
    EventToken token = 0;
    Handler handler;
    std::atomic<bool> active{true};
  };

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Entry>> entries_;
  EventToken next_ = 1;
};

}  // namespace platform::sdk
