#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "platform/core/json.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component_registry.hpp"
#include "platform/engine/math_json.hpp"
#include "platform/engine/ref_json.hpp"

// How a registered component class reads its serialized fields from a prefab or scene file. Kept
// out of component_registry.hpp so that only the code registering classes compiles JSON.
namespace platform {

namespace detail {

template <class T>
void ReadComponentFields(const Json& fields, Component& component) {
  if (!fields.is_object()) ThrowJsonTypeMismatch("an object of fields", fields);
  T& target = static_cast<T&>(component);
  for (const auto& [key, value] : fields.items()) {
    bool known = false;
    if constexpr (Reflected<T>) {
      ForEachField(target, [&](std::string_view name, auto& member) {
        if (known || name != key) return;
        known = true;
        try {
          FromJsonInto(value, member);
        } catch (const JsonError& error) {
          throw error.Within(key);
        }
      });
    }
    if (!known) throw JsonError(key, "no such serialized field in " + std::string(TypeName<T>()));
  }
}

}  // namespace detail

template <class T>
void ComponentRegistry::Register(std::string_view name) {
  static_assert(std::is_base_of_v<Component, T> && std::is_default_constructible_v<T>,
                "a registered component class is a default-constructible Component");
  Add(name, {&ClassOf<T>(), &detail::ReadComponentFields<T>});
}

}  // namespace platform
