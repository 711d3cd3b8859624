#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/messaging/subscription.hpp"

namespace platform::messaging {

// The subscribers of one message type, with the message type erased: one class serves every
// broker, so a declared message type costs no code of its own. Messages travel as
// `const void*`; the typed Broker<T> (or the signal bus) casts them back.
//
// A delivery walks the subscribers present when it began, by index: subscribing during it
// appends (seen from the next publish on, nested ones included), unsubscribing only marks the
// entry, and marked entries are removed once no delivery is running. The entries themselves are
// contiguous (a delivery reads them in order); what a handler runs from lives on the heap, so it
// stays where it is while the list grows during its call. A publish allocates nothing.
// Single-threaded. An exception from a handler reaches the publisher and ends that delivery.
class BrokerCore final : public detail::Channel, public std::enable_shared_from_this<BrokerCore> {
 public:
  using Handler = std::function<void(const void* message)>;

  BrokerCore() = default;
  BrokerCore(const BrokerCore&) = delete;
  BrokerCore& operator=(const BrokerCore&) = delete;

  // The core must be owned by a std::shared_ptr. An empty handler throws std::invalid_argument.
  Subscription Subscribe(Handler handler);

  // A member function of `target`, called with the message (cast to Message) or without it. Kept
  // in the entry itself; a non-virtual one taking the message is bound to its function at once
  // where the compiler allows it, so a delivery to it is one plain call (see DirectCall).
  template <class Message, class Class>
  Subscription SubscribeMember(Class* target, void (Class::*method)(const Message&)) {
    static_assert(sizeof(method) <= sizeof(Callable::method));
    if (Call direct = DirectCall(target, method)) return Add(direct, target, nullptr);
    return Add(&CallMember<Class, decltype(method), true>, target, &method, sizeof(method));
  }
  template <class Class>
  Subscription SubscribeMember(Class* target, void (Class::*method)()) {
    static_assert(sizeof(method) <= sizeof(Callable::method));
    return Add(&CallMember<Class, decltype(method), false>, target, &method, sizeof(method));
  }

  // Inline: the signal bus's Fire is this loop and little more.
  void Publish(const void* message) {
    const std::size_t count = entries_.size();
    Delivery delivery(*this);
    for (std::size_t i = 0; i < count; ++i) {
      const Entry& entry = entries_[i];
      if (entry.active) entry.call(entry.context, message);
    }
  }

  void Unsubscribe(std::uint64_t id) override;

 private:
  // `context` is the object of a directly bound member function, else the entry's Callable.
  using Call = void (*)(void* context, const void* message);

  // A handler, or a member function with its object, for the calls that need more than a
  // context pointer.
  struct Callable {
    void* target = nullptr;
    alignas(void*) unsigned char method[16]{};  // the member function pointer's bytes
    Handler handler;
  };

  struct Entry {
    Call call;
    void* context;
    std::uint64_t id;
    bool active;
    std::unique_ptr<Callable> callable;  // none for a direct call
  };

  // The function a non-virtual member function pointer names, callable as (object, message):
  // GCC's extraction of a bound member function, on the Itanium C++ ABI, where such a call is
  // the member call itself. Virtual functions are left to CallMember, since binding them early
  // would miss an override (an object subscribing from its base's constructor). Null elsewhere.
  template <class Class, class Message>
  static Call DirectCall([[maybe_unused]] Class* target,
                         [[maybe_unused]] void (Class::*method)(const Message&)) {
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__)
    std::uintptr_t bits;  // the function's address, or a vtable offset + 1 for a virtual one
    std::memcpy(&bits, &method, sizeof(bits));
    if ((bits & 1u) != 0) return nullptr;
    std::ptrdiff_t adjustment;
    std::memcpy(&adjustment, reinterpret_cast<const unsigned char*>(&method) + sizeof(bits),
                sizeof(adjustment));
    if (adjustment != 0) return nullptr;  // `this` would need moving
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpmf-conversions"
#pragma GCC diagnostic ignored "-Wcast-function-type"
    return reinterpret_cast<Call>(
        reinterpret_cast<void (*)(Class*, const Message&)>(target->*method));
#pragma GCC diagnostic pop
#else
    return nullptr;
#endif
  }

  template <class Class, class Method, bool WithMessage>
  static void CallMember(void* context, const void* message) {
    const Callable& callable = *static_cast<const Callable*>(context);
    Method method;
    std::memcpy(&method, callable.method, sizeof(Method));
    auto* target = static_cast<Class*>(callable.target);
    if constexpr (WithMessage) {
      using Message = typename MemberMessage<Method>::Type;
      (target->*method)(*static_cast<const Message*>(message));
    } else {
      (target->*method)();
    }
  }
  template <class Method>
  struct MemberMessage;
  template <class Class, class Message>
  struct MemberMessage<void (Class::*)(const Message&)> {
    using Type = Message;
  };

  static void CallHandler(void* context, const void* message) {
    static_cast<const Callable*>(context)->handler(message);
  }

  // A direct call of `target` when `method` is null; else CallMember's, through a Callable.
  Subscription Add(Call call, void* target, const void* method, std::size_t methodSize = 0);
  Subscription Insert(Call call, void* context, std::unique_ptr<Callable> callable);

  // Counts the deliveries running; the last one to end removes the entries marked meanwhile.
  // The depth it restores is the one it found (kept in a register), not a reload: firing in a
  // loop then carries no store-to-load chain through depth_ from one delivery to the next.
  class Delivery {
   public:
    explicit Delivery(BrokerCore& core) : core_(core), outer_(core.depth_) {
      core_.depth_ = outer_ + 1;
    }
    ~Delivery() {
      core_.depth_ = outer_;
      if (outer_ == 0 && core_.inactive_ > 0) core_.Sweep();
    }
    Delivery(const Delivery&) = delete;
    Delivery& operator=(const Delivery&) = delete;

   private:
    BrokerCore& core_;
    const int outer_;
  };

  void Remove(std::vector<Entry>::iterator it);
  void Sweep();

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
  int depth_ = 0;
  std::size_t inactive_ = 0;
};

}  // namespace platform::messaging
