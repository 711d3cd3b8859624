#pragma once

#include <memory>

#include "game/data/game_data_state_controller.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/cutscene_state_base.hpp"
#include "game_screens/flow/states/evaluate_next_action_model.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// After an intro: a Loop intro plays the phase's looping sequence behind the option screen; a
// mini-game intro opens the game's screen. A mini-game of kind None, or another action, throws
// std::out_of_range.
class EvaluateNextActionState final
    : public metagame::NamedState<EvaluateNextActionState,
                                  metagame::IStateWithModel<EvaluateNextActionModel>>,
      public CutsceneStateBase {
 public:
  using Dependencies =
      platform::di::Deps<LevelManager, screenflow::IScreenManager, game::GameDataStateController>;

  EvaluateNextActionState(std::shared_ptr<LevelManager> levelManager,
                          std::shared_ptr<screenflow::IScreenManager> screenManager,
                          std::shared_ptr<game::GameDataStateController> gameData)
      : levelManager_(std::move(levelManager)),
        screenManager_(std::move(screenManager)),
        gameData_(std::move(gameData)) {}

  void SetModel(EvaluateNextActionModel model) override { model_ = model; }
  void Enter() override;
  void Exit() override {}

 private:
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<game::GameDataStateController> gameData_;
  EvaluateNextActionModel model_;
};

}  // namespace game_screens::flow
