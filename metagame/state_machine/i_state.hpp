#pragma once

#include <string_view>

#include "platform/core/type_name.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

// A state of a StateMachine: Enter only starts work and returns; the state ends when something
// asks for the next transition. A state class derives from NamedState, which gives the machine
// its class and name.
class IState {
 public:
  virtual ~IState() = default;
  virtual void Enter() = 0;
  virtual void Exit() = 0;
  // The concrete class, and its simple name.
  virtual platform::di::TypeKey StateType() const = 0;
  virtual std::string_view StateClassName() const = 0;
};

// A state handed a model before it is entered.
template <class TModel>
class IStateWithModel : public IState {
 public:
  virtual void SetModel(TModel model) = 0;
};

// The class identity of the state class Derived; Base is IState or an IStateWithModel.
template <class Derived, class Base = IState>
class NamedState : public Base {
 public:
  platform::di::TypeKey StateType() const final { return platform::di::KeyOf<Derived>(); }
  std::string_view StateClassName() const final { return platform::TypeName<Derived>(); }
};

}  // namespace metagame
