#pragma once

#include "framework/di/scene_scope.hpp"

namespace game_screens::flow {

// The main scene's scope: the level's helpers and manager, the pet's formatters, the scene's
// context switcher, the game's progress controller, the speech bubbles, the drop and card-swipe
// mini-games and, last, the game state machine with one instance of every game state, whose start
// enters the first state.
class MainSceneScope final : public framework::SceneScope {
 protected:
  void Configure(platform::di::ContainerBuilder& builder) override;
};

}  // namespace game_screens::flow
