/*
 * Chooses what runs in the loop phase of a level from the current level number. Three levels open
 * their own mini-game screen and return, and the remaining ones play the looping cutscene through
 * the base class. The transition is logged before the choice, so both outcomes leave a trace.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game/level/level_helper.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/cutscene_state_base.hpp"
#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_screen_presenter.hpp"
#include "game_screens/minigames/catch_ant/catch_ant_mini_game_screen_presenter.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_screen_presenter.hpp"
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
    // Level 2, for example, opens the drop screen and returns without reaching Play, while level 3
    // matches no case, breaks out of the switch and plays the loop. A new mini-game level needs
    // its own case ending in return, or the cutscene would start as well.
    switch (levelHelper_->CurrentLevel()) {
      case 2:
        // The open task is not awaited: Enter returns to the machine without waiting for the
        // screen to be ready.
        screenManager_->OpenScreen<minigames::DropBrambletMiniGameScreenPresenter>().Forget();
        return;
      case 4:
        screenManager_->OpenScreen<minigames::CatchAntMiniGameScreenPresenter>().Forget();
        return;
      case 8:
        screenManager_->OpenScreen<minigames::TinderSwipingMiniGameScreenPresenter>().Forget();
        return;
      default:
        break;
    }
    // Both numbers are constants, so nothing about the level's progress feeds into this choice.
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
