#pragma once

#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"

namespace platform {

class Component;
class GameObject;

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsOptionalValue : std::false_type {};
template <class T>
struct IsOptionalValue<std::optional<T>> : std::true_type {};
template <class T>
struct IsSharedValue : std::false_type {};
template <class T>
struct IsSharedValue<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept MapOfValues = requires(T& map) {
  map.begin()->second;
};
template <class T>
concept RangeOfValues = requires(T& items) {
  items.begin();
  items.end();
};

// Calls visit(ref) for every Ref inside a serialized value: the value itself, the items of
// sequences, maps and optionals, and the fields of reflected classes, at any depth. Values held
// by shared_ptr are shared between clones, so they are not entered.
template <class T, class Visit>
void ForEachReference(T& value, const Visit& visit) {
  if constexpr (IsRef<T>::value) {
    visit(value);
  } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> ||
                       std::is_same_v<T, std::string> || IsSharedValue<T>::value) {
    // no references inside
  } else if constexpr (IsOptionalValue<T>::value) {
    if (value) ForEachReference(*value, visit);
  } else if constexpr (MapOfValues<T>) {
    for (auto& item : value) ForEachReference(item.second, visit);
  } else if constexpr (RangeOfValues<T>) {
    for (auto& item : value) ForEachReference(item, visit);
  } else if constexpr (Reflected<T>) {
    ForEachField(value, [&](std::string_view, auto& member) { ForEachReference(member, visit); });
  }
}

// During a clone: the copy made of an original object or component, or null.
GameObject* CloneOf(const GameObject& original) noexcept;
Component* CloneOf(const Component& original) noexcept;

// Points references to objects inside the cloned hierarchy at their copies; references outside
// it stay as they are.
template <class T>
void RemapReferences(T& value) {
  ForEachReference(value, [](auto& ref) {
    using Target = typename std::remove_cvref_t<decltype(ref)>::element_type;
    Target* target = ref.Get();
    if (!target) return;
    if constexpr (std::is_base_of_v<GameObject, Target>) {
      if (GameObject* copy = CloneOf(*target)) ref = copy;
    } else {
      const Component* component;
      if constexpr (std::is_base_of_v<Component, Target>) {
        component = target;
      } else {
        component = dynamic_cast<const Component*>(target);
      }
      Component* copy = component ? CloneOf(*component) : nullptr;
      if (!copy) return;
      if constexpr (std::is_base_of_v<Component, Target>) {
        ref = static_cast<Target*>(copy);
      } else {
        ref = dynamic_cast<Target*>(copy);
      }
    }
  });
}

}  // namespace detail
}  // namespace platform
