#pragma once

#include <exception>
#include <type_traits>

#include "platform/core/console.hpp"
#include "platform/engine/game_object.hpp"

namespace platform::ui {

// Delivering an event to the handlers of an object.
class ExecuteEvents {
 public:
  // Calls `method` on every enabled component of `object` that implements Handler, in component
  // order; an exception from one is written to the console and the others still run. True when
  // at least one handler ran.
  template <class Handler, class... Args>
  static bool Execute(GameObject* object, void (Handler::*method)(Args...),
                      std::type_identity_t<Args>... args) {
    if (!object || !object->ActiveInHierarchy()) return false;
    bool handled = false;
    // By index: a handler may add components to the object.
    for (std::size_t i = 0; i < object->Components().size(); ++i) {
      Component* c = object->Components()[i];
      auto* handler = dynamic_cast<Handler*>(c);
      if (!handler || !c->IsActiveAndEnabled()) continue;
      handled = true;
      try {
        (handler->*method)(args...);
      } catch (const std::exception& e) {
        Console::LogException(e);
      } catch (...) {
        Console::LogException(std::current_exception());
      }
    }
    return handled;
  }

  template <class Handler>
  static bool CanHandle(const GameObject& object) {
    for (Component* c : object.Components()) {
      if (dynamic_cast<Handler*>(c) && c->IsActiveAndEnabled()) return true;
    }
    return false;
  }

  // `object` or the nearest object above it that handles the event; null when none does.
  template <class Handler>
  static GameObject* GetEventHandler(GameObject* object) {
    for (Transform* t = object ? &object->GetTransform() : nullptr; t; t = t->Parent()) {
      if (CanHandle<Handler>(t->GetGameObject())) return &t->GetGameObject();
    }
    return nullptr;
  }

  // Delivers the event to the nearest handler from `object` up; returns the object it went to.
  template <class Handler, class... Args>
  static GameObject* ExecuteHierarchy(GameObject* object, void (Handler::*method)(Args...),
                                      std::type_identity_t<Args>... args) {
    GameObject* target = GetEventHandler<Handler>(object);
    if (target) Execute<Handler, Args...>(target, method, args...);
    return target;
  }
};

}  // namespace platform::ui
