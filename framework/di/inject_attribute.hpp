#pragma once

#include "platform/di/scope.hpp"
#include "platform/engine/component.hpp"

namespace framework {

// Marks a component for injection: a component class C derives from InjectAttribute<C> and
// states `using InjectDependencies = platform::di::Deps<...>;` with a matching Construct method,
// which the container calls when it builds the component's object or injects it. (Plain classes
// state the same without the mark: the container injects every class it builds.)
class IInjectable {
 public:
  virtual ~IInjectable() = default;
  virtual void InjectFrom(platform::di::Scope& scope) = 0;

  // Injects `component` when it carries the mark; nothing otherwise.
  static void InjectComponent(platform::Component& component, platform::di::Scope& scope) {
    if (auto* injectable = dynamic_cast<IInjectable*>(&component)) injectable->InjectFrom(scope);
  }
};

template <class C>
class InjectAttribute : public IInjectable {
 public:
  void InjectFrom(platform::di::Scope& scope) final { scope.Inject(static_cast<C&>(*this)); }
};

}  // namespace framework
