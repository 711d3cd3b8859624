#pragma once

#include <memory>

#include "platform/di/scope.hpp"
#include "platform/di/type_key.hpp"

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
    instance = std::static_pointer_cast<T>(Find(platform::di::KeyOf<T>()));
    return instance != nullptr;
  }

  // Throws platform::di::ResolutionError when `type` is registered nowhere.
  virtual std::shared_ptr<void> Resolve(platform::di::TypeKey type) = 0;

  template <class T>
  std::shared_ptr<T> Resolve() {
    return std::static_pointer_cast<T>(Resolve(platform::di::KeyOf<T>()));
  }

  // Builds a new T (which need not be registered) from T::Dependencies: each constructor
  // parameter takes the first extra argument that fits it, in the order given, before the
  // container is asked; a null argument fits nothing. The caller owns the object.
  template <class T, class... Params>
  std::shared_ptr<T> Instantiate(const Params&... params) {
    return Resolver()->template Instantiate<T>(params...);
  }

 protected:
  // The object bound as `type`, or null when it is registered nowhere.
  virtual std::shared_ptr<void> Find(platform::di::TypeKey type) = 0;
  // The scope resolved from; throws platform::di::ResolutionError once it is gone.
  virtual std::shared_ptr<platform::di::Scope> Resolver() = 0;
};

}  // namespace framework
