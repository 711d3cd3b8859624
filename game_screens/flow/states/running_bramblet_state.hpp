#pragma once

#include <memory>

#include "framework/log_service.hpp"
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

// A running event: the running context shows, the track is prepared, the level is removed, the
// cover lifts, the running screen opens and the run starts. A preparation that fails is
// reported and the cover lifts all the same, so the player is never left behind it.
class RunningBrambletState final : public metagame::NamedState<RunningBrambletState>,
                                   public GameStateBase {
 public:
  using Dependencies =
      platform::di::Deps<framework::ILogService, NextGameStateHandler, RunningBrambletMapManager,
                         transition::ITransitionManager, LevelManager, screenflow::IScreenManager>;

  RunningBrambletState(std::shared_ptr<framework::ILogService> logService,
                       std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                       std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager,
                       std::shared_ptr<transition::ITransitionManager> transitionManager,
                       std::shared_ptr<LevelManager> levelManager,
                       std::shared_ptr<screenflow::IScreenManager> screenManager);

  void Enter() override;
  void Exit() override {}

 private:
  platform::Task<> EnterAsync();

  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager_;
  std::shared_ptr<transition::ITransitionManager> transitionManager_;
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
};

}  // namespace game_screens::flow
