#pragma once

#include <functional>
#include <string>
#include <variant>

namespace platform {
class Component;
}

namespace framework {

// The parameter of a method an event clip may call.
enum class EventParameter { None, Int, Float, Bool, Text, Enum, Other };

// An event clip's argument, converted for the method's parameter (an enumeration gets its
// number).
using EventArgument = std::variant<std::monostate, int, float, bool, std::string>;

// A public method of a component class, returning nothing, that event clips may call by name.
struct EventMethod {
  std::string name;
  EventParameter parameter = EventParameter::None;
  // Calls the method on `target` (a component of the registered class) with `argument`.
  std::function<void(platform::Component& target, const EventArgument& argument)> invoke;
};

}  // namespace framework
