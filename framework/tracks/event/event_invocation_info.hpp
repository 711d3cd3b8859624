#pragma once

#include <array>
#include <string>

#include "framework/tracks/event/event_method.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace framework {

// What an event clip resolved its handler key to: the component to call and its method (none
// when the class has no fitting method).
struct EventInvocationInfo {
  // The argument types converted from an event clip's text (enumerations take a number).
  static constexpr std::array<EventParameter, 4> SupportedTypes = {
      EventParameter::Int, EventParameter::Float, EventParameter::Bool, EventParameter::Text};

  std::string Key;
  platform::Ref<platform::Component> TargetBehaviour;
  const EventMethod* MethodInfo = nullptr;
};

}  // namespace framework
