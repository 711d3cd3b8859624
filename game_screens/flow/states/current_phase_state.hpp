/*
 * Common body for cutscene states that differ only in sequence kind and option. Those two are
 * fixed by template arguments, while the phase is read from the game data at each Enter, so one
 * long-lived instance serves every phase. A concrete state passes itself as Derived, which gives
 * NamedState the class to name, and inherits the constructor.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game/data/cut_scene_option.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/cutscene/cut_scene_type.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/cutscene_state_base.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

// A state that plays the first sequence of one kind and option of the current phase.
template <class Derived, CutSceneType Type, game::CutSceneOption Option>
class CurrentPhaseState : public metagame::NamedState<Derived>, public CutsceneStateBase {
 public:
  using Dependencies =
      platform::di::Deps<LevelManager, framework::ILogService, game::GameDataStateController>;

  CurrentPhaseState(std::shared_ptr<LevelManager> levelManager,
                    std::shared_ptr<framework::ILogService> logService,
                    std::shared_ptr<game::GameDataStateController> gameData)
      : levelManager_(std::move(levelManager)),
        logService_(std::move(logService)),
        gameData_(std::move(gameData)) {}

  void Enter() override {
    LogTransition(*logService_, this->StateClassName());
    // Index 0 is the first sequence: in phase 2, BadCutSceneState asks for Selectable, 0, 2, Bad.
    Play(*levelManager_, Type, 0, gameData_->CurrentCutscenePhase(), Option);
  }
  void Exit() override {}

 private:
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<game::GameDataStateController> gameData_;
};

}  // namespace game_screens::flow
