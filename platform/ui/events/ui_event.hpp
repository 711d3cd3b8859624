#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/debug_assert.hpp"
#include "platform/core/subscription_token.hpp"
#include "platform/core/type_id.hpp"

namespace platform::ui {

// The listener list of a UI control (a button's click, a slider's value change, ...). Listeners
// run in the order they were added. A listener is known by its owner object and member
// function, or by an explicit token, so the caller removes it with what it added; RemoveListener
// drops every registration of that callback, and a callback added twice runs twice. A plain
// function added without a key is removed only by RemoveAllListeners.
//
// Adding or removing during Invoke is safe: a removed listener is not called afterwards, an added
// one runs from the next Invoke. An exception from a listener leaves Invoke (the event system
// writes it to the console). The owner of a member listener must remove it before it is
// destroyed, or outlive the control. Main thread only.
//
// Every AddListener also returns a platform::SubscriptionToken: releasing it (or disposing the
// CompositeDisposable it was added to) removes exactly that registration, and does nothing once
// the listener is gone or the control destroyed.
template <class... Args>
class UIEvent {
 public:
  using Callback = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) = delete;
  UIEvent& operator=(const UIEvent&) = delete;

  template <class Class, std::derived_from<Class> Owner>
  SubscriptionToken AddListener(Owner* owner, void (Class::*method)(Args...)) {
    Class* target = owner;
    return Add(Key::Of(target, method),
               [target, method](Args... args) { (target->*method)(args...); });
  }
  SubscriptionToken AddListener(const void* token, Callback callback) {
    return Add(Key{token, {}, {}}, std::move(callback));
  }
  SubscriptionToken AddListener(Callback callback) { return Add(Key{}, std::move(callback)); }

  template <class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void RemoveListener(Owner* owner, void (Class::*method)(Args...)) {
    const Class* target = owner;
    Remove(Key::Of(target, method));
  }
  void RemoveListener(const void* token) {
    if (token) Remove(Key{token, {}, {}});
  }
  void RemoveAllListeners() {
    for (Entry& e : entries_) e.alive = false;
    added_.clear();
    Compact();
  }

  // Whether a listener added with `token` is still registered.
  bool HasListener(const void* token) const {
    if (!token) return false;
    const Key key{token, {}, {}};
    for (const Entry& e : entries_) {
      if (e.alive && e.key == key) return true;
    }
    for (const Entry& e : added_) {
      if (e.key == key) return true;
    }
    return false;
  }

  int ListenerCount() const {
    int n = static_cast<int>(added_.size());
    for (const Entry& e : entries_) n += e.alive ? 1 : 0;
    return n;
  }

  void Invoke(Args... args) {
    const std::size_t count = entries_.size();
    ++depth_;
    struct Leave {
      UIEvent* self;
      ~Leave() {
        BRAMBLET_ASSERT(self->depth_ > 0, "every invocation that ends has begun");
        if (--self->depth_ == 0) self->Compact();
      }
    } leave{this};
    for (std::size_t i = 0; i < count; ++i) {
      if (entries_[i].alive) entries_[i].callback(args...);
    }
  }

 private:
  struct Key {
    const void* owner = nullptr;
    TypeId method;  // the member function's type; none for a token
    std::array<unsigned char, 16> bits{};

    template <class Class, class Method>
    static Key Of(const Class* owner, Method method) {
      static_assert(sizeof(Method) <= sizeof(bits));
      Key key{owner, TypeIdOf<Method>(), {}};
      std::memcpy(key.bits.data(), &method, sizeof(Method));
      return key;
    }
    bool operator==(const Key& o) const {
      return owner == o.owner && bits == o.bits && method == o.method;
    }
  };
  struct Entry {
    Key key;
    Callback callback;
    std::uint64_t serial = 0;
    bool alive = true;
  };

  // While Invoke runs, additions wait in added_, so the running callback is never moved.
  SubscriptionToken Add(Key key, Callback callback) {
    if (!callback) return {};
    const std::uint64_t serial = nextSerial_++;
    (depth_ > 0 ? added_ : entries_).push_back(Entry{key, std::move(callback), serial, true});
    if (!self_) self_ = std::make_shared<UIEvent*>(this);
    return SubscriptionToken([self = std::weak_ptr<UIEvent*>(self_), serial] {
      if (auto event = self.lock()) (*event)->RemoveSerial(serial);
    });
  }
  void RemoveSerial(std::uint64_t serial) {
    for (Entry& e : entries_) {
      if (e.serial == serial) e.alive = false;
    }
    std::erase_if(added_, [&](const Entry& e) { return e.serial == serial; });
    Compact();
  }
  void Remove(const Key& key) {
    if (!key.owner) return;
    for (Entry& e : entries_) {
      if (e.alive && e.key == key) e.alive = false;
    }
    std::erase_if(added_, [&](const Entry& e) { return e.key == key; });
    Compact();
  }
  void Compact() {
    if (depth_ > 0) return;
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
    for (Entry& e : added_) entries_.push_back(std::move(e));
    added_.clear();
  }

  std::vector<Entry> entries_;
  std::vector<Entry> added_;
  std::uint64_t nextSerial_ = 1;
  int depth_ = 0;
  std::shared_ptr<UIEvent*> self_;  // what the tokens reach this list through; made on first use
};

}  // namespace platform::ui
