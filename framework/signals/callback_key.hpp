#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "platform/di/type_key.hpp"

namespace framework {

// Identity of a callback subscribed to one signal type: the same object with the same member
// function (however the pointers were made), or the same explicit token. The bus keys its
// subscriptions by it so that the caller unsubscribes with what it subscribed.
struct CallbackKey {
  platform::di::TypeKey signal = nullptr;
  const void* target = nullptr;
  platform::di::TypeKey method = nullptr;  // type of the member function; null for a token
  std::array<unsigned char, 16> methodBits{};

  template <class Signal, class Class, class Method>
  static CallbackKey OfMember(const Class* target, Method method) {
    static_assert(std::is_member_function_pointer_v<Method>);
    static_assert(sizeof(Method) <= sizeof(methodBits));
    CallbackKey key{platform::di::KeyOf<Signal>(), target, platform::di::KeyOf<Method>(), {}};
    std::memcpy(key.methodBits.data(), &method, sizeof(Method));
    return key;
  }

  template <class Signal>
  static CallbackKey OfToken(const void* token) {
    return CallbackKey{platform::di::KeyOf<Signal>(), token, nullptr, {}};
  }

  friend bool operator==(const CallbackKey&, const CallbackKey&) = default;
};

struct CallbackKeyHash {
  std::size_t operator()(const CallbackKey& key) const noexcept;
};

}  // namespace framework
