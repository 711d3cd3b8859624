#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/di/deps.hpp"

namespace framework {
namespace detail {

template <class... Lists>
struct ConcatTypes;
template <>
struct ConcatTypes<> {
  using type = platform::di::Types<>;
};
template <class... A>
struct ConcatTypes<platform::di::Types<A...>> {
  using type = platform::di::Types<A...>;
};
template <class... A, class... B, class... Rest>
struct ConcatTypes<platform::di::Types<A...>, platform::di::Types<B...>, Rest...> {
  using type = typename ConcatTypes<platform::di::Types<A..., B...>, Rest...>::type;
};

// A class that can be built and handed out as Base.
template <class Base, class T>
constexpr bool kConcreteDerived =
    std::is_class_v<T> && !std::is_abstract_v<T> && std::is_convertible_v<T*, Base*>;

template <class Base, class List>
struct DerivedTypes;
template <class Base, class... T>
struct DerivedTypes<Base, platform::di::Types<T...>> {
  using type =
      typename ConcatTypes<std::conditional_t<kConcreteDerived<Base, T>, platform::di::Types<T>,
                                              platform::di::Types<>>...>::type;
};

template <class List>
struct FirstType;
template <class First, class... Rest>
struct FirstType<platform::di::Types<First, Rest...>> {
  using type = First;
};

template <class List>
struct TypeCount;
template <class... T>
struct TypeCount<platform::di::Types<T...>> : std::integral_constant<std::size_t, sizeof...(T)> {};

template <class Base, class List>
struct SingleDerivedType {
  using Found = typename DerivedTypes<Base, List>::type;
  static_assert(TypeCount<Found>::value != 0, "No derived type found for the base type");
  static_assert(TypeCount<Found>::value < 2, "Multiple derived types found for the base type");
  using type = typename FirstType<Found>::type;
};

}  // namespace detail

// Type discovery over explicit, ordered type lists (`platform::di::Types<...>`) kept next to the
// installer of the library that owns a contract; the list order is the discovery order.
class ReflectionExtensions {
 public:
  ReflectionExtensions() = delete;

  // The concrete classes of Discovered that can be handed out as Base (Base itself when it is
  // listed and concrete), in list order.
  template <class Base, class Discovered>
  using GetDerivedTypes = typename detail::DerivedTypes<Base, Discovered>::type;

  // The one class that GetDerivedTypes finds; none or several is a compile error.
  template <class Base, class Discovered>
  using GetSingleDerivedType = typename detail::SingleDerivedType<Base, Discovered>::type;

  // The lists one after the other.
  template <class... Lists>
  using Concat = typename detail::ConcatTypes<Lists...>::type;

  template <class List>
  static constexpr std::size_t Count = detail::TypeCount<List>::value;

  // Calls visit.template operator()<T>() for every T of the list, in order.
  template <class... T, class Visitor>
  static void ForEachType(platform::di::Types<T...>, Visitor&& visit) {
    (visit.template operator()<T>(), ...);
  }
};

}  // namespace framework
