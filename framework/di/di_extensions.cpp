#include "framework/di/di_extensions.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace framework {

std::shared_ptr<IDependencyContainer> DIExtensions::GetCurrentContainer() {
  if (!CurrentSceneContext) {
    CurrentSceneContext = platform::Engine::Current().FindObjectOfType<SceneScope>();
  }
  if (!CurrentSceneContext || !CurrentSceneContext->Container()) {
    throw std::logic_error("No scene scope is loaded");
  }
  return CurrentSceneContext->Container()->Resolve<IDependencyContainer>();
}

}  // namespace framework
