#pragma once

#include "framework/di/scene_scope.hpp"

namespace game_screens::flow {

// The loading scene's scope: once it is built, binds LoadingScenePresenter to the loading view
// placed in the scene (without binding data), which then opens itself. The presenter is made
// when the scope starts, after the build, so it finds this scope as the current one.
class LoadingSceneScope final : public framework::SceneScope {
 public:
  void Start() override;
};

}  // namespace game_screens::flow
