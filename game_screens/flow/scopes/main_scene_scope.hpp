#pragma once

#include "framework/di/scene_scope.hpp"
#include "game_screens/flow/running/running_view.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// The main scene's scope: the level's helpers and manager, the pet's formatters, the effects,
// the scene's context switcher, the game's progress controller, the running track with its
// logic, the speech bubbles, the drop and card-swipe mini-games and, last, the game state machine
// with one instance of every game state, whose start enters the first state.
class MainSceneScope final : public framework::SceneScope {
 protected:
  void Configure(platform::di::ContainerBuilder& builder) override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<MainSceneScope>);

  platform::Ref<RunningView> runningView;
};
REFLECT(MainSceneScope, runningView);

}  // namespace game_screens::flow
