#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/core/reflect.hpp"

// The names of an enumeration used in a table, written at namespace scope after the enumeration,
// in its own namespace:
//
//   enum class UnlockType { None = 0, IAP = 2, SoftCurrency = 4, All = -1 };
//   TABLES_ENUM(UnlockType, None, IAP, SoftCurrency, All);
//
// Cells name members exactly as listed here.

namespace tables {

template <typename E>
struct EnumTag {};

template <typename E>
struct EnumMember {
  std::string_view name;
  E value;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires {
  TablesEnumMembers(EnumTag<E>{});
};

template <NamedEnum E>
inline constexpr auto kEnumMembers = TablesEnumMembers(EnumTag<E>{});

}  // namespace tables

#define TABLES_ENUM(Enum, ...)                                                 \
  constexpr auto TablesEnumMembers(::tables::EnumTag<Enum>) {                  \
    using enum Enum;                                                           \
    return ::std::array{TABLES_ENUM_MEMBERS(Enum __VA_OPT__(, ) __VA_ARGS__)}; \
  }                                                                            \
  static_assert(true)

#define TABLES_ENUM_MEMBERS(Enum, ...) \
  __VA_OPT__(PLATFORM_REFLECT_EXPAND(TABLES_ENUM_MEMBERS_STEP(Enum, __VA_ARGS__)))
#define TABLES_ENUM_MEMBERS_STEP(Enum, member, ...)       \
  ::tables::EnumMember<Enum>{#member, member} __VA_OPT__( \
      , TABLES_ENUM_MEMBERS_AGAIN PLATFORM_REFLECT_PARENS(Enum, __VA_ARGS__))
#define TABLES_ENUM_MEMBERS_AGAIN() TABLES_ENUM_MEMBERS_STEP
