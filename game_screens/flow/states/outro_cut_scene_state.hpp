/*
 * Plays the outro cutscene as soon as the state is entered, after logging the transition. It picks
 * no follow-up state itself, so moving on is left to other code.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/cutscene_state_base.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

// The level's outro, always that of the first phase.
class OutroCutSceneState final : public metagame::NamedState<OutroCutSceneState>,
                                 public CutsceneStateBase {
 public:
  using Dependencies = platform::di::Deps<LevelManager, framework::ILogService>;

  OutroCutSceneState(std::shared_ptr<LevelManager> levelManager,
                     std::shared_ptr<framework::ILogService> logService)
      : levelManager_(std::move(levelManager)), logService_(std::move(logService)) {}

  void Enter() override {
    LogTransition(*logService_, StateClassName());
    // Index 0 is passed twice whatever happened earlier in the level, so different choices by the
    // player do not lead to different arguments here.
    Play(*levelManager_, CutSceneType::Outro, 0, 0, game::CutSceneOption::None);
  }
  void Exit() override {}

 private:
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<framework::ILogService> logService_;
};

}  // namespace game_screens::flow
