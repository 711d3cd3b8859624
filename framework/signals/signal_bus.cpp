#include "framework/signals/signal_bus.hpp"

namespace framework {

SignalBus::SignalBus(std::weak_ptr<platform::di::Scope> container)
    : container_(std::move(container)) {}

void* SignalBus::Resolve(platform::di::TypeKey side) {
  auto scope = container_.lock();
  if (!scope) return nullptr;
  auto found = scope->TryResolve(side);
  if (!found) return nullptr;
  if (sides_.size() <= side->index) sides_.resize(side->index + 1);
  sides_[side->index] = found;
  return found.get();
}

void SignalBus::CheckNew(const CallbackKey& key, bool isNull) const {
  if (isNull) throw std::invalid_argument("callback");
  if (subscriptions_.contains(key)) throw std::invalid_argument("Callback already subscribed");
}

bool SignalBus::Remove(const CallbackKey& key, bool isNull, bool mustExist) {
  if (isDisposed_) return true;
  if (isNull) throw std::invalid_argument("callback");
  auto node = subscriptions_.extract(key);
  if (node.empty()) {
    if (mustExist) throw std::invalid_argument("Callback not subscribed");
    return false;
  }
  node.mapped().Dispose();
  return true;
}

void SignalBus::LateDispose() {
  // Taken out of the bus before any is disposed, so a failure or a callback reacting to its own
  // release can never leave the bus half disposed or dispose a handle twice.
  auto subscriptions = std::move(subscriptions_);
  subscriptions_.clear();
  isDisposed_ = true;
  for (auto& [key, subscription] : subscriptions) subscription.Dispose();
}

}  // namespace framework
