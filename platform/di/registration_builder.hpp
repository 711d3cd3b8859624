#pragma once

#include <algorithm>
#include <type_traits>

#include "platform/core/disposable.hpp"
#include "platform/core/type_id.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/registration.hpp"

namespace platform::di {

template <class T>
concept HasInterfaces = requires {
  typename T::Interfaces;
};

// Says what a registration of T is bound as; chainable. Without any As call a registration is
// bound as T itself. Only the contracts it is bound as see it: a service bound as its own class
// alone takes no part in the entry points and is not disposed by the container.
template <class T>
class RegistrationBuilder {
 public:
  explicit RegistrationBuilder(detail::Registration& registration) : registration_(&registration) {}

  template <class I>
  RegistrationBuilder& As() {
    static_assert(std::is_base_of_v<I, T> || std::is_same_v<I, T>,
                  "a registration can only be bound as a base of its class");
    auto& contracts = registration_->contracts;
    const TypeId key = TypeIdOf<I>();
    if (std::none_of(contracts.begin(), contracts.end(),
                     [key](const auto& c) { return c.first == key; })) {
      contracts.emplace_back(key, &detail::UpcastTo<T, I>);
    }
    if constexpr (std::is_same_v<I, IDisposable>) {
      registration_->disposable = &detail::DisposableOf<T>;
    }
    return *this;
  }

  RegistrationBuilder& AsSelf() { return As<T>(); }

  // Binds every contract listed in T::Interfaces.
  RegistrationBuilder& AsImplementedInterfaces() {
    static_assert(HasInterfaces<T>, "the class states no Interfaces");
    BindAll(static_cast<typename T::Interfaces*>(nullptr));
    return *this;
  }

 private:
  template <class... I>
  void BindAll(Types<I...>*) {
    (As<I>(), ...);
  }

  detail::Registration* registration_;
};

}  // namespace platform::di
