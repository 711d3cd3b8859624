/*
 * Plays one of several good branches, so unlike the CurrentPhaseState classes it takes the
 * sequence index from a model. SetModel stores the index, and Enter combines it with the phase
 * read at that moment.
 */
#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/cutscene_state_base.hpp"
#include "game_screens/flow/states/good_cut_scene_model.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

// The good branch of the current phase its model names.
class GoodCutSceneState final
    : public metagame::NamedState<GoodCutSceneState, metagame::IStateWithModel<GoodCutSceneModel>>,
      public CutsceneStateBase {
 public:
  using Dependencies =
      platform::di::Deps<LevelManager, framework::ILogService, game::GameDataStateController>;

  GoodCutSceneState(std::shared_ptr<LevelManager> levelManager,
                    std::shared_ptr<framework::ILogService> logService,
                    std::shared_ptr<game::GameDataStateController> gameData)
      : levelManager_(std::move(levelManager)),
        logService_(std::move(logService)),
        gameData_(std::move(gameData)) {}

  void SetModel(GoodCutSceneModel model) override { model_ = model; }
  // With CutSceneIndex 2 in phase 1 this requests Selectable, 2, 1, Good. If no level view exists,
  // Play does nothing and only the log line remains.
  void Enter() override {
    LogTransition(*logService_, StateClassName());
    Play(*levelManager_, CutSceneType::Selectable, model_.CutSceneIndex,
         gameData_->CurrentCutscenePhase(), game::CutSceneOption::Good);
  }
  void Exit() override {}

 private:
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<game::GameDataStateController> gameData_;
  // Kept between entries: entering again without SetModel repeats the last index, and before the
  // first SetModel the index is 0.
  GoodCutSceneModel model_;
};

}  // namespace game_screens::flow
