/*
 * Answers lookups by class name in the table that the header's registration templates fill.
 * Classes are linked by base-class name, not by pointer, so a method search goes from entry to
 * entry through those names.
 */
#include "framework/tracks/event/event_method_registry.hpp"

namespace framework {

EventMethodRegistry& EventMethodRegistry::Instance() {
  static EventMethodRegistry registry;
  return registry;
}

std::string_view EventMethodRegistry::BaseNameOf(std::string_view className) const {
  auto it = classes_.find(className);
  // Empty both for an unknown class and for one registered without a base.
  return it == classes_.end() ? std::string_view() : std::string_view(it->second.base);
}

const EventMethod* EventMethodRegistry::FindMethod(std::string_view className,
                                                   std::string_view methodName,
                                                   bool withParameter) const {
  // Up the registered bases; a bound on the walk guards against a registered loop.
  for (std::size_t depth = 0; depth < classes_.size() && !className.empty(); ++depth) {
    auto it = classes_.find(className);
    // A base that has no entry of its own ends the search.
    if (it == classes_.end()) return nullptr;
    for (const EventMethod& method : it->second.methods) {
      if (method.name == methodName &&
          (method.parameter != EventParameter::None) == withParameter) {
        return &method;
      }
    }
    className = it->second.base;
  }
  return nullptr;
}

}  // namespace framework
