#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/json_fwd.hpp"
#include "platform/core/type_name.hpp"
#include "platform/engine/component.hpp"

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
  // std::logic_error. Defined in component_fields_json.hpp, which the registering code includes.
  template <class T>
  void Register(std::string_view name = TypeName<T>());

  const Entry* Find(std::string_view name) const;

 private:
  void Add(std::string_view name, const Entry& entry);

  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace platform
