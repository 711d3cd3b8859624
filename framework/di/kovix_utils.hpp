#pragma once

#include <type_traits>

#include "framework/di/reflection_extensions.hpp"
#include "platform/di/container_builder.hpp"
#include "platform/di/deps.hpp"
#include "platform/di/lifetime.hpp"
#include "platform/di/registration_builder.hpp"

namespace framework {
namespace detail {

template <class T, class List>
struct FirstSubclassOr {
  using type = T;
};
template <class T, class First, class... Rest>
struct FirstSubclassOr<T, platform::di::Types<First, Rest...>> {
  using type =
      std::conditional_t<std::is_same_v<First, T>,
                         typename FirstSubclassOr<T, platform::di::Types<Rest...>>::type, First>;
};

}  // namespace detail

class KovixUtils {
 public:
  KovixUtils() = delete;

  // The replaceable service T: registered through its first concrete subclass in Discovered (in
  // list order) when there is one, else as T itself; resolved as T only. A game replaces a
  // library service by subclassing it and listing the subclass.
  template <class T, class Discovered = platform::di::Types<>>
  static auto RegisterFromDerivedType(
      platform::di::ContainerBuilder& builder,
      platform::di::Lifetime lifetime = platform::di::Lifetime::Singleton) {
    using Chosen = typename detail::FirstSubclassOr<
        T, ReflectionExtensions::GetDerivedTypes<T, Discovered>>::type;
    auto registration = builder.Register<Chosen>(lifetime);
    registration.template As<T>();
    return registration;
  }
};

}  // namespace framework
