#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/cutscene_state_base.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

// The current phase's intro.
class IntroCutSceneState final : public metagame::NamedState<IntroCutSceneState>,
                                 public CutsceneStateBase {
 public:
  using Dependencies =
      platform::di::Deps<LevelManager, framework::ILogService, game::GameDataStateController>;

  IntroCutSceneState(std::shared_ptr<LevelManager> levelManager,
                     std::shared_ptr<framework::ILogService> logService,
                     std::shared_ptr<game::GameDataStateController> gameData)
      : levelManager_(std::move(levelManager)),
        logService_(std::move(logService)),
        gameData_(std::move(gameData)) {}

  void Enter() override {
    LogTransition(*logService_, StateClassName());
    Play(*levelManager_, CutSceneType::Intro, 0, gameData_->CurrentCutscenePhase(),
         game::CutSceneOption::None);
  }
  void Exit() override {}

 private:
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<game::GameDataStateController> gameData_;
};

}  // namespace game_screens::flow
