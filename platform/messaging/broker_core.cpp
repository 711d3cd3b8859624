/*
 * Keeps a broker's subscriber list. Removal is immediate when idle; during a delivery an entry is
 * only marked, and the outermost delivery sweeps it out at its end. Whatever needs more than an
 * object pointer to be called is wrapped in a heap Callable that its entry owns.
 */
#include "platform/messaging/broker_core.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform::messaging {

Subscription BrokerCore::Subscribe(Handler handler) {
  if (!handler) throw std::invalid_argument("Subscribe: no handler");
  auto callable = std::make_unique<Callable>();
  callable->handler = std::move(handler);
  // Moving the unique_ptr does not move the Callable, so this address stays good.
  void* context = callable.get();
  return Insert(&CallHandler, context, std::move(callable));
}

Subscription BrokerCore::Add(Call call, void* target, const void* method, std::size_t methodSize) {
  if (target == nullptr) throw std::invalid_argument("Subscribe: no target");
  if (method == nullptr) return Insert(call, target, nullptr);
  auto callable = std::make_unique<Callable>();
  callable->target = target;
  std::memcpy(callable->method, method, methodSize);
  void* context = callable.get();
  return Insert(call, context, std::move(callable));
}

Subscription BrokerCore::Insert(Call call, void* context, std::unique_ptr<Callable> callable) {
  const std::uint64_t id = nextId_++;
  entries_.push_back(Entry{call, context, id, true, std::move(callable)});
  return Subscription(weak_from_this(), id);
}

void BrokerCore::Unsubscribe(std::uint64_t id) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [id](const Entry& entry) { return entry.id == id; });
  // A repeated call must not count an entry twice, or Sweep would look for a marked entry that is
  // not there.
  if (it == entries_.end() || !it->active) return;
  if (depth_ > 0) {
    it->active = false;
    ++inactive_;
    return;
  }
  Remove(it);
}

// The list is made consistent before the handler is destroyed: its captures may unsubscribe,
// subscribe or publish on this broker again.
void BrokerCore::Remove(std::vector<Entry>::iterator it) {
  std::unique_ptr<Callable> removed = std::move(it->callable);
  entries_.erase(it);
}

void BrokerCore::Sweep() {
  while (inactive_ > 0 && depth_ == 0) {
    auto it = std::find_if(entries_.begin(), entries_.end(),
                           [](const Entry& entry) { return !entry.active; });
    // Counted down before Remove, because a handler's destruction may publish and so run a nested
    // Sweep. The search also starts afresh each round, as the list may have changed.
    --inactive_;
    Remove(it);
  }
}

}  // namespace platform::messaging
