#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "framework/tracks/event/event_method.hpp"
#include "platform/core/type_name.hpp"
#include "platform/engine/component.hpp"

namespace framework {

// The component methods that event clips may call, by class name and method name: an explicit
// list that the game fills at start-up (cutscene content never reaches any other method). A class
// registered with its base class may also be named by that base class's name, and it inherits
// the base's registered methods. Main thread only.
class EventMethodRegistry {
 public:
  // The registry the event track reads.
  static EventMethodRegistry& Instance();

  // C's direct base class, as event keys may name it.
  template <class C, class Base>
  requires std::is_base_of_v<platform::Component, C> && std::is_base_of_v<Base, C>
  void RegisterBase() {
    classes_[std::string(platform::TypeName<C>())].base = platform::TypeName<Base>();
  }

  template <class C>
  requires std::is_base_of_v<platform::Component, C>
  void Register(std::string name, void (C::*method)()) {
    Add<C>({std::move(name), EventParameter::None,
            [method](platform::Component& target, const EventArgument&) {
              (dynamic_cast<C&>(target).*method)();
            }});
  }

  // Int, float, bool, text (std::string, taken by value or const reference) and enumeration
  // parameters get the clip's argument; a method of any other parameter type is called never.
  template <class C, class Arg>
  requires std::is_base_of_v<platform::Component, C>
  void Register(std::string name, void (C::*method)(Arg)) {
    using A = std::remove_cvref_t<Arg>;
    Add<C>({std::move(name), ParameterOf<A>(),
            [method](platform::Component& target, const EventArgument& argument) {
              C& object = dynamic_cast<C&>(target);
              if constexpr (std::is_enum_v<A>) {
                (object.*method)(static_cast<A>(std::get<int>(argument)));
              } else if constexpr (std::is_same_v<A, int> || std::is_same_v<A, float> ||
                                   std::is_same_v<A, bool> || std::is_same_v<A, std::string>) {
                (object.*method)(std::get<A>(argument));
              }
            }});
  }

  // The base-class name registered for the class, or empty.
  std::string_view BaseNameOf(std::string_view className) const;
  // The first method of that name of the class, then of its registered bases, that takes one
  // parameter when `withParameter`, none otherwise; null when there is none.
  const EventMethod* FindMethod(std::string_view className, std::string_view methodName,
                                bool withParameter) const;

 private:
  struct ClassEntry {
    std::string base;
    std::deque<EventMethod> methods;  // stable: resolved clips keep pointers to them
  };

  template <class A>
  static constexpr EventParameter ParameterOf() {
    if constexpr (std::is_enum_v<A>) return EventParameter::Enum;
    if constexpr (std::is_same_v<A, int>) return EventParameter::Int;
    if constexpr (std::is_same_v<A, float>) return EventParameter::Float;
    if constexpr (std::is_same_v<A, bool>) return EventParameter::Bool;
    if constexpr (std::is_same_v<A, std::string>) return EventParameter::Text;
    return EventParameter::Other;
  }

  template <class C>
  void Add(EventMethod method) {
    classes_[std::string(platform::TypeName<C>())].methods.push_back(std::move(method));
  }

  std::map<std::string, ClassEntry, std::less<>> classes_;
};

}  // namespace framework
