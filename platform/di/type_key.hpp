#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace platform::di {

// Identity of a type for the container: a per-type static record, compared by address. Its
// dense index lets a scope find registrations with one array lookup.
struct TypeInfo {
  std::string_view name;
  std::uint32_t index;
};

using TypeKey = const TypeInfo*;

namespace detail {

std::uint32_t NextTypeIndex();

// The qualified name of T as the compiler spells it; only used in error messages.
template <class T>
constexpr std::string_view QualifiedName() {
  constexpr std::string_view text = __PRETTY_FUNCTION__;
  constexpr std::string_view marker = "T = ";
  constexpr auto begin = text.find(marker) + marker.size();
  constexpr auto end = text.find_first_of(";]", begin);
  return text.substr(begin, end - begin);
}

template <class T>
TypeKey KeyOfExact() {
  static const TypeInfo info{QualifiedName<T>(), NextTypeIndex()};
  return &info;
}

}  // namespace detail

template <class T>
TypeKey KeyOf() {
  return detail::KeyOfExact<std::remove_cvref_t<T>>();
}

}  // namespace platform::di
