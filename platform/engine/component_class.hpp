#pragma once

#include <concepts>
#include <string_view>
#include <type_traits>

#include "platform/core/reflect.hpp"
#include "platform/core/type_name.hpp"
#include "platform/engine/reference_walk.hpp"

namespace platform {

class Component;

// What the engine knows about one component class, worked out from the class at compile time:
// - its simple name (the class name used as data);
// - which per-frame callbacks it overrides (only those components go in the per-frame lists);
// - its execution order: a class may state `static constexpr int kExecutionOrder = -100;` to
//   have its Awake and OnEnable run before others' when a batch of objects wakes up (a scene
//   scope that must be built before the scene's other components ask it for services);
// - how to make one and copy its serialized fields (those of its REFLECT list) into a clone,
//   pointing the clone's references into the cloned hierarchy.
struct ComponentClass {
  std::string_view name;
  int executionOrder = 0;
  bool hasUpdate = false;
  bool hasLateUpdate = false;
  Component* (*create)() = nullptr;
  void (*copyFields)(const Component& from, Component& to) = nullptr;
};

namespace detail {

// A callback counts as overridden unless &T::X names Component's own (public) function. A
// non-public override makes &T::X inaccessible, which also counts as overridden.
template <class T>
constexpr bool kOverridesUpdate = !requires {
  { &T::Update } -> std::same_as<void (Component::*)()>;
};
template <class T>
constexpr bool kOverridesLateUpdate = !requires {
  { &T::LateUpdate } -> std::same_as<void (Component::*)()>;
};

template <class T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::kExecutionOrder; }) {
    return T::kExecutionOrder;
  } else {
    return 0;
  }
}

template <class T>
Component* CreateComponent() {
  return new T();
}

template <class T>
void CopyComponentFields(const Component& from, Component& to) {
  T& target = static_cast<T&>(to);
  CopyFields(static_cast<const T&>(from), target);
  ForEachField(target, [](std::string_view, auto& member) { RemapReferences(member); });
}

template <class T>
constexpr ComponentClass MakeComponentClass() {
  ComponentClass cls{TypeName<T>(), ExecutionOrderOf<T>(), kOverridesUpdate<T>,
                     kOverridesLateUpdate<T>};
  if constexpr (std::is_default_constructible_v<T>) cls.create = &CreateComponent<T>;
  if constexpr (Reflected<T>) cls.copyFields = &CopyComponentFields<T>;
  return cls;
}

template <class T>
inline constexpr ComponentClass kClassOf = MakeComponentClass<T>();

}  // namespace detail

template <class T>
const ComponentClass& ClassOf() {
  return detail::kClassOf<T>;
}

}  // namespace platform
