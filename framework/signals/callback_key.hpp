#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "platform/core/type_id.hpp"

namespace framework {

// Identity of a callback subscribed to one signal type: the same object with the same member
// function (however the pointers were made), or the same explicit token. The bus keys its
// subscriptions by it so that the caller unsubscribes with what it subscribed.
struct CallbackKey {
  platform::TypeId signal;
  const void* target = nullptr;
  platform::TypeId method;  // type of the member function; none for a token
  std::array<unsigned char, 16> methodBits{};

  template <class Signal, class Class, class Method>
  static CallbackKey OfMember(const Class* target, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>);
    static_assert(sizeof(Method) <= sizeof(methodBits));
    CallbackKey key{platform::TypeIdOf<Signal>(), target, platform::TypeIdOf<Method>(), {}};
    std::memcpy(key.methodBits.data(), &method, sizeof(Method));
    return key;
  }

  template <class Signal>
  static CallbackKey OfToken(const void* token) {
    return CallbackKey{platform::TypeIdOf<Signal>(), token, {}, {}};
  }

  friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

struct CallbackKeyHash {
  std::size_t operator()(const CallbackKey& key) const noexcept;
};

}  // namespace framework
