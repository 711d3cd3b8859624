/*
 * Tracks which callbacks are subscribed and finds the broker of each signal type in the
 * container's scope. Admit checks a key before Keep stores its subscription and returns a token. A
 * subscription then ends through its token, through Remove, or with all the others in LateDispose.
 * Tokens refer to the shared registry weakly, so they may outlive the bus.
 */
#include "framework/signals/signal_bus.hpp"

#include <stdexcept>

namespace framework {

struct SignalBus::Registry {
  struct Entry {
    platform::messaging::Subscription subscription;
    // Tells apart successive subscriptions under one key. If a callback is subscribed as 1,
    // removed and subscribed again as 2, the token of 1 finds serial 2 and leaves it alone.
    std::uint64_t serial;
  };

  // Ends the subscription of `key` when it is still the one numbered `serial`.
  void Release(const CallbackKey& key, std::uint64_t serial) {
    auto it = subscriptions.find(key);
    if (it == subscriptions.end() || it->second.serial != serial) return;
    // Taken out of the map before disposal, so code that runs during Dispose already finds the key
    // free.
    auto node = subscriptions.extract(it);
    node.mapped().subscription.Dispose();
  }

  std::unordered_map<CallbackKey, Entry, CallbackKeyHash> subscriptions;
  std::uint64_t nextSerial = 1;
  bool isDisposed = false;
};

SignalBus::SignalBus(std::weak_ptr<platform::di::Scope> container)
    : container_(std::move(container)), registry_(std::make_shared<Registry>()) {}

SignalBus::~SignalBus() = default;

platform::messaging::BrokerCore& SignalBus::Resolve(platform::TypeId key) {
  auto scope = container_.lock();
  // An expired scope and an undeclared signal end in the same error.
  auto found = scope ? scope->TryResolve(key) : nullptr;
  if (!found) throw std::runtime_error("Signal not declared");
  // The cast is unchecked: whatever the scope returns for this key must be a BrokerCore.
  auto broker = std::static_pointer_cast<platform::messaging::BrokerCore>(std::move(found));
  // Slots are indexed by type, so index 5 needs a size of 6. The slots hold plain pointers, and
  // heldBrokers_ keeps the brokers alive, so the pointer is taken before the owner is moved.
  if (brokers_.size() <= key.Index()) brokers_.resize(key.Index() + 1);
  brokers_[key.Index()] = broker.get();
  heldBrokers_.push_back(std::move(broker));
  return *brokers_[key.Index()];
}

bool SignalBus::Admit(const CallbackKey& key, bool isNull) const {
  // Checked first, so once the bus is disposed even a null callback is turned away without an
  // exception.
  if (registry_->isDisposed) return false;
  if (isNull) throw std::invalid_argument("callback");
  if (registry_->subscriptions.contains(key)) {
    throw std::invalid_argument("Callback already subscribed");
  }
  return true;
}

SignalBus::Token SignalBus::Keep(const CallbackKey& key,
                                 platform::messaging::Subscription subscription) {
  Registry& registry = *registry_;
  const std::uint64_t serial = registry.nextSerial++;
  // Relies on Admit having ruled out the key: emplace does not replace an existing entry, so a
  // duplicate's subscription would not be stored.
  registry.subscriptions.emplace(key, Registry::Entry{std::move(subscription), serial});
  return Token([weak = std::weak_ptr<Registry>(registry_), key, serial] {
    if (auto registry = weak.lock()) registry->Release(key, serial);
  });
}

bool SignalBus::Remove(const CallbackKey& key, bool isNull, bool mustExist) {
  Registry& registry = *registry_;
  // After LateDispose everything is already released, so a late unsubscribe counts as done, even
  // when mustExist is set.
  if (registry.isDisposed) return true;
  if (isNull) throw std::invalid_argument("callback");
  auto node = registry.subscriptions.extract(key);
  if (node.empty()) {
    if (mustExist) throw std::invalid_argument("Callback not subscribed");
    return false;
  }
  node.mapped().subscription.Dispose();
  return true;
}

void SignalBus::LateDispose() {
  // Taken out of the bus before any is disposed, so a failure or a callback reacting to its own
  // release can never leave the bus half disposed or dispose a handle twice.
  auto subscriptions = std::move(registry_->subscriptions);
  // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
  registry_->subscriptions.clear();
  // Set before the loop, so a callback that subscribes during disposal is refused by Admit and one
  // that unsubscribes gets true from Remove.
  registry_->isDisposed = true;
  for (auto& [key, entry] : subscriptions) entry.subscription.Dispose();
}

}  // namespace framework
