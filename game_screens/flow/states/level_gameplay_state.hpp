/*
 * Declares the state that brings up a cutscene level. Dependencies, the constructor parameters and
 * the fields name the same six services in the same order, so a change to one has to be made in
 * all three. Enter returns nothing to the state machine, and work that has to wait is declared as
 * a separate coroutine.
 */
#pragma once

#include <memory>

#include "game/level/level_helper.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/transition/i_transition_manager.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// Starts a cutscene level behind the title transition: the level is reported started, its
// asset loaded and spawned, its first cutscene entered, and the cover lifted.
class LevelGameplayState final : public metagame::NamedState<LevelGameplayState>,
                                 public GameStateBase {
 public:
  using Dependencies = platform::di::Deps<transition::ITransitionManager, NextGameStateHandler,
                                          screenflow::IScreenManager, LevelManager,
                                          metagame::TavexLevelDataController, game::LevelHelper>;

  // Each service arrives as a shared pointer, so the state is one of its owners and the service
  // lives at least as long as the state.
  LevelGameplayState(std::shared_ptr<transition::ITransitionManager> transitionManager,
                     std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                     std::shared_ptr<screenflow::IScreenManager> screenManager,
                     std::shared_ptr<LevelManager> levelManager,
                     std::shared_ptr<metagame::TavexLevelDataController> levelDataController,
                     std::shared_ptr<game::LevelHelper> levelHelper);

  void Enter() override;
  // Leaving undoes nothing, so whatever the state brought up stays until other code changes it.
  void Exit() override {}

 private:
  // A member coroutine reaches the fields through this, so the state has to exist for as long as
  // the coroutine still reads them after a suspension.
  platform::Task<> EnterAsync();

  std::shared_ptr<transition::ITransitionManager> transitionManager_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<metagame::TavexLevelDataController> levelDataController_;
  std::shared_ptr<game::LevelHelper> levelHelper_;
};

}  // namespace game_screens::flow
