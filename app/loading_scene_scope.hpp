#pragma once

#include "framework/di/scene_scope.hpp"

namespace app {

// The loading scene's scope: once it is built, binds the start-up presenter to the loading view
// placed in the scene (without binding data), which then opens itself. The presenter is made
// after the build, so it finds this scope as the current one.
class LoadingSceneScope final : public framework::SceneScope {
 public:
  void Start() override;
};

}  // namespace app
