#pragma once

#include <memory>

#include "game/level/level_helper.hpp"
#include "game_screens/flow/cutscene/normal_cut_scene_director.hpp"

namespace game_screens::flow {

// The named pet's sequence: when it ends, the step moves on from SelectFamily (to Running) and,
// after the title transition has shown and lifted, the game goes home.
class NamingSucceedCutSceneDirector final : public NormalCutSceneDirector {
 public:
  void Awake() override;
  const std::shared_ptr<game::LevelHelper>& LevelHelper() const { return levelHelper_; }

 protected:
  void TransitionNextState() override;

 private:
  platform::Task<> GoHome();

  std::shared_ptr<game::LevelHelper> levelHelper_;
};

}  // namespace game_screens::flow
