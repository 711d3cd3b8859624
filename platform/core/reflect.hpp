#pragma once

#include <cstddef>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

// One reflection list per data class, written at namespace scope right after the class, in the
// class's own namespace (it is found by argument-dependent lookup):
//
//   struct TavexCurrencyData { std::string Id; int Value = 0; int MaxValue = 0; };
//   REFLECT(TavexCurrencyData, Id, Value, MaxValue);
//
//   struct Derived : Base { bool Extra = false; };
//   REFLECT_DERIVED(Derived, Base, Extra);   // Base's fields first, then Derived's
//
// The list holds each field's name and member pointer in the order written, which is the order
// JSON members, CSV columns and event parameters are produced in. A class without its own list is
// not Reflected, even if a base class has one, so a forgotten list cannot silently drop fields.

namespace platform {

template <typename T>
struct ReflectTag {};

template <typename Class, typename Member>
struct Field {
  using ClassType = Class;
  using MemberType = Member;
  std::string_view name;
  Member Class::*member;
};

namespace detail {
template <typename Class, typename Member>
constexpr Field<Class, Member> MakeField(std::string_view name, Member Class::*member) {
  return {name, member};
}
}  // namespace detail

template <typename T>
concept Reflected = std::is_class_v<T> && requires {
  PlatformReflectFields(ReflectTag<T>{});
};

// The field list of T: a std::tuple of Field<Class, Member>.
template <Reflected T>
inline constexpr auto kFields = PlatformReflectFields(ReflectTag<T>{});

template <Reflected T>
constexpr std::size_t FieldCount() {
  return std::tuple_size_v<std::remove_cvref_t<decltype(kFields<T>)>>;
}

// Calls visit(name, member) for every field of obj in list order; member is const when obj is.
template <typename T, typename Visitor>
requires Reflected<std::remove_cvref_t<T>>
constexpr void ForEachField(T&& obj, Visitor&& visit) {
  std::apply([&](const auto&... field) { (visit(field.name, obj.*(field.member)), ...); },
             kFields<std::remove_cvref_t<T>>);
}

// Assigns every listed field of `from` to `to` (members held by pointer are shared, not cloned).
template <Reflected T>
constexpr void CopyFields(const T& from, T& to) {
  std::apply([&](const auto&... field) { ((to.*(field.member) = from.*(field.member)), ...); },
             kFields<T>);
}

}  // namespace platform

#define REFLECT(Class, ...)                                                              \
  constexpr auto PlatformReflectFields(::platform::ReflectTag<Class>) {                  \
    return ::std::make_tuple(PLATFORM_REFLECT_FIELDS(Class __VA_OPT__(, ) __VA_ARGS__)); \
  }                                                                                      \
  static_assert(true)

#define REFLECT_DERIVED(Class, Base, ...)                                                   \
  constexpr auto PlatformReflectFields(::platform::ReflectTag<Class>) {                     \
    static_assert(::std::is_base_of_v<Base, Class>, #Class " does not derive from " #Base); \
    return ::std::tuple_cat(                                                                \
        PlatformReflectFields(::platform::ReflectTag<Base>{}),                              \
        ::std::make_tuple(PLATFORM_REFLECT_FIELDS(Class __VA_OPT__(, ) __VA_ARGS__)));      \
  }                                                                                         \
  static_assert(true)

// Expands to "MakeField("a", &Class::a), MakeField("b", &Class::b), ..." (up to 256 fields).
#define PLATFORM_REFLECT_FIELDS(Class, ...) \
  __VA_OPT__(PLATFORM_REFLECT_EXPAND(PLATFORM_REFLECT_FIELDS_STEP(Class, __VA_ARGS__)))
#define PLATFORM_REFLECT_FIELDS_STEP(Class, field, ...) \
  ::platform::detail::MakeField(#field, &Class::field)  \
      __VA_OPT__(, PLATFORM_REFLECT_FIELDS_AGAIN PLATFORM_REFLECT_PARENS(Class, __VA_ARGS__))
#define PLATFORM_REFLECT_FIELDS_AGAIN() PLATFORM_REFLECT_FIELDS_STEP
#define PLATFORM_REFLECT_PARENS ()
#define PLATFORM_REFLECT_EXPAND(...) \
  PLATFORM_REFLECT_EXPAND3(          \
      PLATFORM_REFLECT_EXPAND3(PLATFORM_REFLECT_EXPAND3(PLATFORM_REFLECT_EXPAND3(__VA_ARGS__))))
#define PLATFORM_REFLECT_EXPAND3(...) \
  PLATFORM_REFLECT_EXPAND2(           \
      PLATFORM_REFLECT_EXPAND2(PLATFORM_REFLECT_EXPAND2(PLATFORM_REFLECT_EXPAND2(__VA_ARGS__))))
#define PLATFORM_REFLECT_EXPAND2(...) \
  PLATFORM_REFLECT_EXPAND1(           \
      PLATFORM_REFLECT_EXPAND1(PLATFORM_REFLECT_EXPAND1(PLATFORM_REFLECT_EXPAND1(__VA_ARGS__))))
#define PLATFORM_REFLECT_EXPAND1(...) \
  PLATFORM_REFLECT_EXPAND0(           \
      PLATFORM_REFLECT_EXPAND0(PLATFORM_REFLECT_EXPAND0(PLATFORM_REFLECT_EXPAND0(__VA_ARGS__))))
#define PLATFORM_REFLECT_EXPAND0(...) __VA_ARGS__
