#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// Resumes a run after a checkpoint's popup: the pet waits again, the running screen opens and
// the run goes on from where the pet stopped, without placing checkpoints again.
class StartRunningState final : public metagame::NamedState<StartRunningState>,
                                public GameStateBase {
 public:
  using Dependencies = platform::di::Deps<framework::ILogService, screenflow::IScreenManager,
                                          RunningBrambletMapManager, LevelManager>;

  StartRunningState(std::shared_ptr<framework::ILogService> logService,
                    std::shared_ptr<screenflow::IScreenManager> screenManager,
                    std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager,
                    std::shared_ptr<LevelManager> levelManager);

  void Enter() override;
  void Exit() override {}

 private:
  platform::Task<> EnterAsync();

  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager_;
  std::shared_ptr<LevelManager> levelManager_;
};

}  // namespace game_screens::flow
