/*
 * Starts a level behind a title transition: the screen closes, the cover goes up, the level is
 * chosen and reported as played, its prefab loads, and control passes to PreCutSceneState before
 * the cover is lifted. The order hides the swap from the player.
 */
#include "game_screens/flow/states/level_gameplay_state.hpp"

#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/pre_cut_scene_state.hpp"
#include "game_screens/transition/title_transition_presenter.hpp"

namespace game_screens::flow {

LevelGameplayState::LevelGameplayState(
    std::shared_ptr<transition::ITransitionManager> transitionManager,
    std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
    std::shared_ptr<screenflow::IScreenManager> screenManager,
    std::shared_ptr<LevelManager> levelManager,
    std::shared_ptr<metagame::TavexLevelDataController> levelDataController,
    std::shared_ptr<game::LevelHelper> levelHelper)
    : transitionManager_(std::move(transitionManager)),
      nextGameStateHandler_(std::move(nextGameStateHandler)),
      screenManager_(std::move(screenManager)),
      levelManager_(std::move(levelManager)),
      levelDataController_(std::move(levelDataController)),
      levelHelper_(std::move(levelHelper)) {}

void LevelGameplayState::Enter() { EnterAsync().Forget(); }

platform::Task<> LevelGameplayState::EnterAsync() {
  const auto transitions = transitionManager_;
  const auto levelManager = levelManager_;
  screenManager_->CloseCurrentScreen().Forget();
  co_await transitions->ShowTransition<transition::TitleTransitionPresenter>();
  // Past the last row the counter is wrapped first, so the level reported started is the one
  // that plays.
  const int level = levelHelper_->CurrentLevel();
  // When the two numbers already agree, the selection is left untouched.
  if (levelDataController_->CurrentLevel() != level) levelDataController_->SelectLevel(level);
  levelDataController_->PlayCurrentLevel();
  nextGameStateHandler_->DisableAllSubContext();
  // The load is awaited because CutsceneStateBase::Play drops a request while there is no level
  // view.
  co_await levelManager->LoadCurrentLevelPrefab();
  GameStateMachine()->TransitionTo<PreCutSceneState>();
  // Hiding comes after the transition, so the next state has been entered before the level is
  // revealed; nothing here depends on its end.
  transitions->HideTransition().Forget();
}

}  // namespace game_screens::flow
