#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/debug_assert.hpp"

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
template <class... Args>
class UIEvent {
 public:
  using Callback = std::function<void(Args...)>;

  UIEvent() = default;
  UIEvent(const UIEvent&) = delete;
  UIEvent& operator=(const UIEvent&) = delete;

  template <class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void AddListener(Owner* owner, void (Class::*method)(Args...)) {
    Class* target = owner;
    Add(Key::Of(target, method), [target, method](Args... args) { (target->*method)(args...); });
  }
  void AddListener(const void* token, Callback callback) {
    Add(Key{token, nullptr, {}}, std::move(callback));
  }
  void AddListener(Callback callback) { Add(Key{}, std::move(callback)); }

  template <class Owner, class Class>
  requires std::is_base_of_v<Class, Owner>
  void RemoveListener(Owner* owner, void (Class::*method)(Args...)) {
    const Class* target = owner;
    Remove(Key::Of(target, method));
  }
  void RemoveListener(const void* token) {
    if (token) Remove(Key{token, nullptr, {}});
  }
  void RemoveAllListeners() {
    for (Entry& e : entries_) e.alive = false;
    added_.clear();
    Compact();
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
    const std::type_info* method = nullptr;  // the member function's type; null for a token
    std::array<unsigned char, 16> bits{};

    template <class Class, class Method>
    static Key Of(const Class* owner, Method method) {
      static_assert(sizeof(Method) <= sizeof(bits));
      Key key{owner, &typeid(Method), {}};
      std::memcpy(key.bits.data(), &method, sizeof(Method));
      return key;
    }
    bool operator==(const Key& o) const {
      return owner == o.owner && bits == o.bits &&
             (method == o.method || (method && o.method && *method == *o.method));
    }
  };
  struct Entry {
    Key key;
    Callback callback;
    bool alive = true;
  };

  // While Invoke runs, additions wait in added_, so the running callback is never moved.
  void Add(Key key, Callback callback) {
    if (!callback) return;
    (depth_ > 0 ? added_ : entries_).push_back(Entry{key, std::move(callback), true});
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
  int depth_ = 0;
};

}  // namespace platform::ui
