#pragma once

#include <memory>

#include "framework/di/i_dependency_container.hpp"
#include "framework/di/scene_scope.hpp"
#include "platform/engine/ref.hpp"

namespace framework {

// The container of the current scene for components that the container did not create. Both
// statics act on Runtime::Current() (each game finds its own scene).
class DIExtensions {
 public:
  DIExtensions() = delete;

  // The scene scope found last; found again once it is destroyed.
  static platform::Ref<SceneScope>& CurrentSceneContext();

  // The facade of the current scene scope (the first scene scope in the loaded scenes of the
  // runtime's engine), resolved anew at each call. Throws std::logic_error when no scene scope
  // is loaded. Main thread only.
  static std::shared_ptr<IDependencyContainer> GetCurrentContainer();
  // The same, callable on any object, which is ignored.
  template <class T>
  static std::shared_ptr<IDependencyContainer> GetCurrentContainer(const T& /*any*/) {
    return GetCurrentContainer();
  }
};

}  // namespace framework
