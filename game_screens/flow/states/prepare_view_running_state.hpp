/*
 * Declares a pass-through state whose only work is one awaited preparation followed by a
 * transition. Unlike RunningBrambletState, it handles no failure itself and touches neither the
 * cover nor the contexts.
 */
#pragma once

#include <memory>

#include "game_screens/flow/running/running_bramblet_map_manager.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "metagame/state_machine/i_state.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"

namespace game_screens::flow {

// Prepares a new run and hands over to StartRunningState (nothing enters it in this game).
class PrepareViewRunningState final : public metagame::NamedState<PrepareViewRunningState>,
                                      public GameStateBase {
 public:
  using Dependencies = platform::di::Deps<RunningBrambletMapManager>;

  explicit PrepareViewRunningState(
      std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager)
      : runningBrambletMapManager_(std::move(runningBrambletMapManager)) {}

  // Returns to the machine at the coroutine's first real suspension, so the state stays current
  // until the preparation has finished.
  void Enter() override { EnterAsync().Forget(); }
  void Exit() override {}

 private:
  platform::Task<> EnterAsync();

  std::shared_ptr<RunningBrambletMapManager> runningBrambletMapManager_;
};

}  // namespace game_screens::flow
