#pragma once

#include <concepts>
#include <string_view>

namespace game {

// The asset key of the view a class's manager loads, as the class's static member
//   static constexpr game::AddressableIdAttribute AddressableId{"TitleTransitionView"};
struct AddressableIdAttribute {
  std::string_view AddressableId;
};

template <class T>
concept HasAddressableId = requires {
  { T::AddressableId } -> std::convertible_to<AddressableIdAttribute>;
};

}  // namespace game
