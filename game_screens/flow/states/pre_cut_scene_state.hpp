/*
 * Declares the short step between loading a level and its intro. Enter only starts the coroutine
 * and drops its task, and the coroutine itself requests the next state, so the machine needs no
 * outside signal to move on.
 */
#pragma once

#include <memory>

#include "game/level/level_helper.hpp"
#include "game_screens/flow/level/level_manager.hpp"
#include "game_screens/flow/states/cutscene_state_base.hpp"
#include "game_screens/transition/i_transition_manager.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/screens/i_screen_manager.hpp"

namespace game_screens::flow {

// Spawns the loaded level and enters its first cutscene, within Enter.
class PreCutSceneState final : public metagame::NamedState<PreCutSceneState>,
                               public CutsceneStateBase {
 public:
  using Dependencies = platform::di::Deps<screenflow::IScreenManager, LevelManager,
                                          game::LevelHelper, transition::ITransitionManager>;

  PreCutSceneState(std::shared_ptr<screenflow::IScreenManager> screenManager,
                   std::shared_ptr<LevelManager> levelManager,
                   std::shared_ptr<game::LevelHelper> levelHelper,
                   std::shared_ptr<transition::ITransitionManager> transitionManager)
      : screenManager_(std::move(screenManager)),
        levelManager_(std::move(levelManager)),
        levelHelper_(std::move(levelHelper)),
        transitionManager_(std::move(transitionManager)) {}

  // Because the spawn completes at once, the next transition is requested while this call is still
  // running. Code added after the coroutine's start would therefore run after that request, not
  // before it.
  void Enter() override;
  // The spawned level is left in place on purpose of the hand-over: the intro state uses it next.
  void Exit() override {}

 private:
  platform::Task<> EnterAsync();

  std::shared_ptr<screenflow::IScreenManager> screenManager_;
  std::shared_ptr<LevelManager> levelManager_;
  std::shared_ptr<game::LevelHelper> levelHelper_;
  std::shared_ptr<transition::ITransitionManager> transitionManager_;
};

}  // namespace game_screens::flow
