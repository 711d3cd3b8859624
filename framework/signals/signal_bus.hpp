#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/lifecycle/i_late_disposable.hpp"
#include "framework/signals/callback_key.hpp"
#include "platform/core/subscription_token.hpp"
#include "platform/core/type_id.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/scope.hpp"
#include "platform/messaging/broker_core.hpp"
#include "platform/messaging/subscription.hpp"

namespace framework {
namespace detail {

// The container key of the one broker of TSignal (SignalBusKovix::DeclareSignal).
template <class TSignal>
struct SignalBroker {};

}  // namespace detail

// The typed publish-and-subscribe channel the services talk through. One bus per scope, over the
// messaging brokers declared in the project scope, so a signal fired on any scope's bus reaches
// every subscriber of its type. A bus remembers what was subscribed through it, keyed by the
// callback's identity (owner object and member function, or an explicit token), and lets all of
// it go when its scope ends. Delivery is synchronous and nested, in subscription order; a callback
// may subscribe (seen from the next firing) or unsubscribe (not called afterwards) during it.
// Main thread only.
//
// Releasing a subscription, in any of three ways: Unsubscribe (or TryUnsubscribe) with what was
// subscribed; the token every Subscribe returns (Release() it, or Add it to the owner's
// platform::CompositeDisposable and dispose that in the owner's Dispose or destructor); or the
// bus's own LateDispose when its scope ends. Whichever comes first wins; the others then do
// nothing.
//
// Errors: an undeclared signal type throws std::runtime_error("Signal not declared") from Fire and
// Subscribe; a null callback throws std::invalid_argument("callback"); subscribing the same
// callback twice throws std::invalid_argument("Callback already subscribed"); unsubscribing one
// that is not subscribed throws std::invalid_argument("Callback not subscribed"). After
// LateDispose, Subscribe, Unsubscribe and TryUnsubscribe do nothing and report success.
//
// The owner of a member callback must release it before it is destroyed, or outlive the bus.
class SignalBus final : public ILateDisposable {
 public:
  using Dependencies = platform::di::Deps<platform::di::Scope>;
  using Interfaces = platform::di::Types<ILateDisposable>;
  using Token = platform::SubscriptionToken;

  // The brokers are looked up through `container`, the scope that built the bus.
  explicit SignalBus(std::weak_ptr<platform::di::Scope> container);
  ~SignalBus() override;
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
    BrokerFor(BrokerKey<TSignal>()).Publish(&signal);
  }

  template <class TSignal, class Class, std::derived_from<Class> Owner>
  Token Subscribe(Owner* owner, void (Class::*callback)()) {
    Class* target = owner;
    const CallbackKey key = CallbackKey::OfMember<TSignal>(target, callback);
    if (!Admit(key, owner == nullptr || callback == nullptr)) return {};
    return Keep(key, BrokerFor(BrokerKey<TSignal>()).SubscribeMember(target, callback));
  }

  template <class TSignal, class Class, std::derived_from<Class> Owner>
  Token Subscribe(Owner* owner, void (Class::*callback)(const TSignal&)) {
    Class* target = owner;
    const CallbackKey key = CallbackKey::OfMember<TSignal>(target, callback);
    if (!Admit(key, owner == nullptr || callback == nullptr)) return {};
    return Keep(key, BrokerFor(BrokerKey<TSignal>()).SubscribeMember(target, callback));
  }

  // A callback known by `token`, which Unsubscribe names again.
  template <class TSignal>
  Token Subscribe(const void* token, std::function<void()> callback) {
    const CallbackKey key = CallbackKey::OfToken<TSignal>(token);
    if (!Admit(key, token == nullptr || !callback)) return {};
    return Keep(key, BrokerFor(BrokerKey<TSignal>())
                         .Subscribe([callback = std::move(callback)](const void*) { callback(); }));
  }

  template <class TSignal>
  Token Subscribe(const void* token, std::function<void(const TSignal&)> callback) {
    const CallbackKey key = CallbackKey::OfToken<TSignal>(token);
    if (!Admit(key, token == nullptr || !callback)) return {};
    return Keep(key, BrokerFor(BrokerKey<TSignal>())
                         .Subscribe([callback = std::move(callback)](const void* signal) {
                           callback(*static_cast<const TSignal*>(signal));
                         }));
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
  // What the bus subscribed, shared with the tokens it handed out so that they can release
  // their entry (and only theirs: the serial tells a later subscription of the same callback
  // apart) for as long as the bus exists.
  struct Registry;

  template <class TSignal>
  static platform::TypeId BrokerKey() {
    return platform::TypeIdOf<detail::SignalBroker<TSignal>>();
  }

  // The broker of a signal: looked up in the scope once, then kept by the key's dense index.
  platform::messaging::BrokerCore& BrokerFor(platform::TypeId key) {
    if (key.Index() < brokers_.size() && brokers_[key.Index()] != nullptr) {
      return *brokers_[key.Index()];
    }
    return Resolve(key);
  }
  platform::messaging::BrokerCore& Resolve(platform::TypeId key);

  // False after LateDispose (the subscription is then dropped quietly); throws for a null or
  // already subscribed callback.
  bool Admit(const CallbackKey& key, bool isNull) const;
  Token Keep(const CallbackKey& key, platform::messaging::Subscription subscription);
  bool Remove(const CallbackKey& key, bool isNull, bool mustExist);

  std::weak_ptr<platform::di::Scope> container_;
  std::vector<platform::messaging::BrokerCore*> brokers_;  // by the key's index
  std::vector<std::shared_ptr<platform::messaging::BrokerCore>> heldBrokers_;
  std::shared_ptr<Registry> registry_;
};

}  // namespace framework
