/*
 * Finds the parent for a scene's container by scanning the engine's lifetime scopes for one that
 * is built and is not itself a scene scope.
 */
#include "framework/di/scene_scope.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace framework {

std::shared_ptr<platform::di::Scope> SceneScope::ParentContainer() const {
  const auto scopes =
      GetGameObject().GetEngine().FindObjectsOfType<LifetimeScope>(/*includeInactive=*/true);
  for (const LifetimeScope* scope : scopes) {
    // A scope whose container is still null is passed over, so the project scope must have woken
    // first.
    if (dynamic_cast<const SceneScope*>(scope) == nullptr && scope->Container()) {
      return scope->Container();
    }
  }
  throw std::logic_error("A scene scope needs the project scope, and there is none");
}

}  // namespace framework
