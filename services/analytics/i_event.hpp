#pragma once

#include <functional>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "platform/core/type_id.hpp"
#include "platform/core/type_name.hpp"
#include "services/analytics/event_value.hpp"

namespace services {

// An analytics event: its class name is the event's name and its public members are its
// parameters. Trackers read both through this contract and rename them for their service.
class IEvent {
 public:
  using MemberVisitor = std::function<void(std::string_view name, EventValue value)>;

  virtual ~IEvent() = default;
  // The class's simple name ("LevelStart").
  virtual std::string_view EventClassName() const = 0;
  // The class itself, for the trackers' filters.
  virtual platform::TypeId EventClass() const = 0;
  // Every public member with its current value, in the order of the class's reflection list.
  virtual void ForEachMember(const MemberVisitor& visit) const = 0;
};

// Base of an event class `Derived` (deriving from IEvent, or from another event as `Base`):
// name and members come from TypeName<Derived>() and Derived's REFLECT list, which lists the
// class's own fields first and then those it inherits.
//
//   struct LevelStart final : Event<LevelStart> { int level = 0; int gold = 0; };
//   REFLECT(LevelStart, level, gold);
template <class Derived, class Base = IEvent>
class Event : public Base {
 public:
  using Base::Base;
  std::string_view EventClassName() const override { return platform::TypeName<Derived>(); }
  platform::TypeId EventClass() const override { return platform::TypeIdOf<Derived>(); }
  void ForEachMember(const IEvent::MemberVisitor& visit) const override {
    platform::ForEachField(
        static_cast<const Derived&>(*this),
        [&](std::string_view name, const auto& value) { visit(name, ToEventValue(value)); });
  }
};

}  // namespace services
