#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "platform/core/json.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/math_json.hpp"
#include "platform/engine/ref_json.hpp"

namespace platform {

// The component classes that prefab and scene files may name, by class name. Each library that
// defines components registers its classes explicitly (a RegisterComponents function its owner
// calls at start-up), so nothing depends on static initialisation order. A class's serialized
// fields are those of its REFLECT list; a file may set any of them and nothing else.
class ComponentRegistry {
 public:
  struct Entry {
    const ComponentClass* cls;
    // Sets the listed fields from a JSON object; JsonError for an unknown field or a bad value.
    void (*readFields)(const Json& fields, Component& component);
  };

  // Registering the same class again is harmless; another class under a taken name is a
  // std::logic_error.
  template <class T>
  void Register(std::string_view name = TypeName<T>());

  const Entry* Find(std::string_view name) const;

 private:
  void Add(std::string_view name, const Entry& entry);

  std::unordered_map<std::string, Entry> entries_;
};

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
