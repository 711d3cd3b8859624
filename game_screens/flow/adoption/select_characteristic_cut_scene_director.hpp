#pragma once

#include <memory>

#include "game/level/level_helper.hpp"
#include "game_screens/flow/cutscene/normal_cut_scene_director.hpp"

namespace game_screens::flow {

// The chosen characteristic's sequence: when it ends, the step moves on from Intro and the game
// goes home behind the title transition.
class SelectCharacteristicCutSceneDirector final : public NormalCutSceneDirector {
 public:
  void Awake() override;

 protected:
  void TransitionNextState() override;

 private:
  platform::Task<> GoHome();

  std::shared_ptr<game::LevelHelper> levelHelper;
};

}  // namespace game_screens::flow
