#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/lifecycle/i_late_disposable.hpp"
#include "framework/signals/callback_key.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/scope.hpp"
#include "platform/messaging/publisher.hpp"
#include "platform/messaging/subscriber.hpp"
#include "platform/messaging/subscription.hpp"

namespace framework {

// The typed publish-and-subscribe channel the services talk through. One bus per scope, over the
// messaging brokers declared in the project scope, so a signal fired on any scope's bus reaches
// every subscriber of its type. A bus remembers what was subscribed through it, keyed by the
// callback's identity (owner object and member function, or an explicit token), and lets all of
// it go when its scope ends. Delivery is synchronous and nested, in subscription order; a callback
// may subscribe (seen from the next firing) or unsubscribe (not called afterwards) during it.
// Main thread only.
//
// Errors: an undeclared signal type throws std::runtime_error("Signal not declared") from Fire and
// Subscribe; a null callback throws std::invalid_argument("callback"); subscribing the same
// callback twice throws std::invalid_argument("Callback already subscribed"); unsubscribing one
// that is not subscribed throws std::invalid_argument("Callback not subscribed"). After
// LateDispose, Subscribe, Unsubscribe and TryUnsubscribe do nothing and report success.
//
// The owner of a member callback must unsubscribe before it is destroyed, or outlive the bus.
class SignalBus final : public ILateDisposable {
 public:
  using Dependencies = platform::di::Deps<platform::di::Scope>;
  using Interfaces = platform::di::Types<ILateDisposable>;

  // The brokers are looked up through `container`, the scope that built the bus.
  explicit SignalBus(std::weak_ptr<platform::di::Scope> container);
  SignalBus(const SignalBus&) = delete;
  SignalBus& operator=(const SignalBus&) = delete;

  // Without a payload, subscribers that take one receive a default-constructed signal.
  template <class TSignal>
  void Fire() {
    static const TSignal none{};
    Fire(none);
  }

  template <class TSignal>
  void Fire(const TSignal& signal) {
    auto* publisher = Find<platform::messaging::IPublisher<TSignal>>();
    if (publisher == nullptr) throw std::runtime_error("Signal not declared");
    publisher->Publish(signal);
  }

  template <class TSignal, class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void Subscribe(Owner* owner, void (Class::*callback)()) {
    Class* target = owner;
    Add<TSignal>(CallbackKey::OfMember<TSignal>(target, callback),
                 owner == nullptr || callback == nullptr,
                 [target, callback](const TSignal&) { (target->*callback)(); });
  }

  template <class TSignal, class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void Subscribe(Owner* owner, void (Class::*callback)(const TSignal&)) {
    Class* target = owner;
    Add<TSignal>(CallbackKey::OfMember<TSignal>(target, callback),
                 owner == nullptr || callback == nullptr,
                 [target, callback](const TSignal& signal) { (target->*callback)(signal); });
  }

  // A callback known by `token`, which Unsubscribe names again.
  template <class TSignal>
  void Subscribe(const void* token, std::function<void()> callback) {
    const bool isNull = token == nullptr || !callback;
    Add<TSignal>(CallbackKey::OfToken<TSignal>(token), isNull,
                 [callback = std::move(callback)](const TSignal&) { callback(); });
  }

  template <class TSignal>
  void Subscribe(const void* token, std::function<void(const TSignal&)> callback) {
    const bool isNull = token == nullptr || !callback;
    Add<TSignal>(CallbackKey::OfToken<TSignal>(token), isNull, std::move(callback));
  }

  template <class TSignal, class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void Unsubscribe(Owner* owner, void (Class::*callback)()) {
    const Class* target = owner;
    Remove(CallbackKey::OfMember<TSignal>(target, callback),
           owner == nullptr || callback == nullptr, true);
  }

  template <class TSignal, class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void Unsubscribe(Owner* owner, void (Class::*callback)(const TSignal&)) {
    const Class* target = owner;
    Remove(CallbackKey::OfMember<TSignal>(target, callback),
           owner == nullptr || callback == nullptr, true);
  }

  template <class TSignal>
  void Unsubscribe(const void* token) {
    Remove(CallbackKey::OfToken<TSignal>(token), token == nullptr, true);
  }

  // False when the callback is not subscribed.
  template <class TSignal, class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  bool TryUnsubscribe(Owner* owner, void (Class::*callback)(const TSignal&)) {
    const Class* target = owner;
    return Remove(CallbackKey::OfMember<TSignal>(target, callback),
                  owner == nullptr || callback == nullptr, false);
  }

  template <class TSignal>
  bool TryUnsubscribe(const void* token) {
    return Remove(CallbackKey::OfToken<TSignal>(token), token == nullptr, false);
  }

  // Ends every subscription made through this bus; the bus accepts no new ones afterwards.
  void LateDispose() override;

 private:
  template <class TSignal, class Handler>
  void Add(const CallbackKey& key, bool isNull, Handler&& handler) {
    if (isDisposed_) return;
    CheckNew(key, isNull);
    auto* subscriber = Find<platform::messaging::ISubscriber<TSignal>>();
    if (subscriber == nullptr) throw std::runtime_error("Signal not declared");
    subscriptions_.emplace(key, subscriber->Subscribe(std::forward<Handler>(handler)));
  }

  // The broker side of type Side: looked up in the scope once, then kept by the contract's index.
  template <class Side>
  Side* Find() {
    const platform::di::TypeKey key = platform::di::KeyOf<Side>();
    if (key->index < sides_.size() && sides_[key->index]) {
      return static_cast<Side*>(sides_[key->index].get());
    }
    return static_cast<Side*>(Resolve(key));
  }

  void* Resolve(platform::di::TypeKey side);
  void CheckNew(const CallbackKey& key, bool isNull) const;
  bool Remove(const CallbackKey& key, bool isNull, bool mustExist);

  std::weak_ptr<platform::di::Scope> container_;
  std::vector<std::shared_ptr<void>> sides_;  // by the contract's type index
  std::unordered_map<CallbackKey, platform::messaging::Subscription, CallbackKeyHash>
      subscriptions_;
  bool isDisposed_ = false;
};

}  // namespace framework
