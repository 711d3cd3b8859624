#pragma once

#include <memory>

#include "platform/core/type_id.hpp"
#include "platform/di/scope.hpp"
#include "platform/engine/game_object.hpp"

namespace framework {

// The container as seen by code that builds objects at run time (presenters, list cells, game
// states): it resolves from one scope (and through it from the scope's ancestors) and never
// hands out the scope itself.
class IDependencyContainer {
 public:
  virtual ~IDependencyContainer() = default;

  // True and the instance when T is registered; false and null otherwise. A registered T that
  // cannot be built still throws.
  template <class T>
  bool TryResolve(std::shared_ptr<T>& instance) {
    instance = std::static_pointer_cast<T>(Find(platform::TypeIdOf<T>()));
    return instance != nullptr;
  }

  // Throws platform::di::ResolutionError when `type` is registered nowhere.
  virtual std::shared_ptr<void> Resolve(platform::TypeId type) = 0;

  template <class T>
  std::shared_ptr<T> Resolve() {
    return std::static_pointer_cast<T>(Resolve(platform::TypeIdOf<T>()));
  }

  // Builds a new T (which need not be registered) from T::Dependencies: each constructor
  // parameter takes the first extra argument that fits it, in the order given, before the
  // container is asked; a null argument fits nothing. The caller owns the object.
  template <class T, class... Params>
  std::shared_ptr<T> Instantiate(const Params&... params) {
    return Resolver()->template Instantiate<T>(params...);
  }

  // Injects every marked component (InjectAttribute) of the object and of its children.
  virtual void InjectGameObject(platform::GameObject& instance) = 0;
  // A new copy of the template (at the top level of the active scene), its marked components
  // injected before it wakes.
  virtual platform::GameObject& InstantiatePrefab(const platform::GameObject& prefab) = 0;

 protected:
  // The object bound as `type`, or null when it is registered nowhere.
  virtual std::shared_ptr<void> Find(platform::TypeId type) = 0;
  // The scope resolved from; throws platform::di::ResolutionError once it is gone.
  virtual std::shared_ptr<platform::di::Scope> Resolver() = 0;
};

}  // namespace framework
