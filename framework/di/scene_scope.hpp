#pragma once

#include <memory>

#include "framework/di/lifetime_scope.hpp"

namespace framework {

// The base of every scene's container scope: a child of the project scope (the first scope in
// the loaded scenes and kept objects that is not a scene scope), disposed with its scene. Each
// scene scope gets its own per-scope services (container facade, lifecycle bridge, signal bus)
// from the project scope's registrations. Derived scopes add theirs in Configure.
class SceneScope : public LifetimeScope {
 protected:
  // Throws std::logic_error when there is no built project scope.
  std::shared_ptr<platform::di::Scope> ParentContainer() const override;
};

}  // namespace framework
