/*
 * Maps class names to the entries file readers need, keeping the first entry of a name.
 */
#include "platform/engine/component_registry.hpp"

namespace platform {

void ComponentRegistry::Add(std::string_view name, const Entry& entry) {
  const auto [it, added] = entries_.try_emplace(std::string(name), entry);
  // A class has one ComponentClass object, so comparing addresses tells a repeat from a clash.
  if (!added && it->second.cls != entry.cls) {
    throw std::logic_error("ComponentRegistry: two classes registered as '" + std::string(name) +
                           "'");
  }
}

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  const auto it = entries_.find(std::string(name));
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace platform
