#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game/level/level_helper.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/cutscene_state_base.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// Held by the machine, entered by nothing: the first phase's loop for the levels without a
// mini-game.
class LoopCutSceneState final : public metagame::NamedState<LoopCutSceneState>,
                                public CutsceneStateBase {
 public:
  using Dependencies = platform::di::Deps<screenflow::IScreenManager, LevelManager,
                                          framework::ILogService, game::LevelHelper>;

  LoopCutSceneState(std::shared_ptr<screenflow::IScreenManager> screenManager,
                    std::shared_ptr<LevelManager> levelManager,
                    std::shared_ptr<framework::ILogService> logService,
                    std::shared_ptr<game::LevelHelper> levelHelper)
      : screenManager_(std::move(screenManager)),
        levelManager_(std::move(levelManager)),
        logService_(std::move(logService)),
        levelHelper_(std::move(levelHelper)) {}

  void Enter() override {
    LogTransition(*logService_, StateClassName());
    const int level = levelHelper_->CurrentLevel();
    if (level == 2 || level == 4 || level == 8) return;  // mini-game levels: their screens
    Play(*levelManager_, CutSceneType::Loop, 0, 0, game::CutSceneOption::None);
  }
  void Exit() override {}

 private:
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<game::LevelHelper> levelHelper_;
};

}  // namespace game_screens::flow
