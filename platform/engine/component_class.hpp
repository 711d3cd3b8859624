#pragma once

#include <concepts>
#include <string_view>

namespace platform {

class Component;

// What the engine knows about one component class, computed from the class at compile time:
// which per-frame callbacks it overrides (only those are put in the per-frame lists) and its
// execution order (a class may state `static constexpr int kExecutionOrder = -100;` to have its
// Awake and OnEnable run before others' when a batch of objects wakes up, e.g. a scene scope
// that must be built before the scene's other components ask it for services).
struct ComponentClass {
  int executionOrder = 0;
  bool hasUpdate = false;
  bool hasLateUpdate = false;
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
inline constexpr ComponentClass kClassOf{ExecutionOrderOf<T>(), kOverridesUpdate<T>,
                                         kOverridesLateUpdate<T>};

}  // namespace detail

template <class T>
const ComponentClass& ClassOf() {
  return detail::kClassOf<T>;
}

}  // namespace platform
