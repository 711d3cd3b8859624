/*
 * Declares the state that brings the player home. The synchronous Enter required by the state
 * machine only launches a coroutine, which does the work and waits for the transition and the
 * screen. The injected services are shared with other states.
 */
#pragma once

#include <memory>

#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "game_screens/transition/i_transition_manager.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// The home: the level is removed, the pet shows in the running context waiting, the cover lifts
// and the next level's asset starts loading.
class GameHomeState final : public metagame::NamedState<GameHomeState>, public GameStateBase {
 public:
  using Dependencies =
      platform::di::Deps<transition::ITransitionManager, screenflow::IScreenManager, LevelManager,
                         RunningBrambletMapManager, NextGameStateHandler>;

  // Stores the services only; nothing in the scene changes until Enter.
  GameHomeState(std::shared_ptr<transition::ITransitionManager> transitionManager,
                std::shared_ptr<screenflow::IScreenManager> screenManager,
                std::shared_ptr<LevelManager> levelManager,
                std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager,
                std::shared_ptr<NextGameStateHandler> nextGameStateHandler);

  // Returns without waiting for the home to be open, so a caller must not rely on the screen being
  // there afterwards.
  void Enter() override;
  void Exit() override {}

 private:
  // Its task is dropped by Enter, so nobody awaits its end or receives a result.
  platform::Task<> EnterAsync();

  std::shared_ptr<transition::ITransitionManager> transitionManager_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
};

}  // namespace game_screens::flow
