#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>

#include "platform/core/reflect.hpp"
#include "tables/type_descriptor.hpp"

namespace tables {

// One public data member of a class as the table readers see it: its name (also its column
// name), its type, and where it sits in an object of the class.
struct MemberInfo {
  std::string_view MemberName;
  const TypeDescriptor* MemberType;
  void* (*address)(void* object);

  void* Address(void* object) const { return address(object); }
  const void* Address(const void* object) const { return address(const_cast<void*>(object)); }
};

namespace detail {

template <typename T, std::size_t I>
void* MemberAddress(void* object) {
  return &(static_cast<T*>(object)->*(std::get<I>(platform::kFields<T>).member));
}

template <typename T, std::size_t... I>
constexpr auto MakeMembers(std::index_sequence<I...>) {
  return std::array<MemberInfo, sizeof...(I)>{
      MemberInfo{std::get<I>(platform::kFields<T>).name,
                 &TypeOf<typename std::tuple_element_t<
                     I, std::remove_cvref_t<decltype(platform::kFields<T>)>>::MemberType>(),
                 &MemberAddress<T, I>}...};
}

}  // namespace detail

// The members of T's reflection list, in list order; made at compile time, shared by all threads.
template <platform::Reflected T>
inline constexpr auto kMembers =
    detail::MakeMembers<T>(std::make_index_sequence<platform::FieldCount<T>()>());

}  // namespace tables
