/*
 * Turns the end of the sequence into a detached coroutine, so TransitionNextState does not wait
 * for the transition. The step is reported before the first wait, and the state changes only after
 * the transition has been hidden again.
 */
#include "game_screens/flow/adoption/naming_succeed_cut_scene_director.hpp"

#include "framework/di/di_extensions.hpp"
#include "game_screens/flow/states/game_home_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/transition/title_transition_presenter.hpp"

namespace game_screens::flow {

void NamingSucceedCutSceneDirector::Awake() {
  NormalCutSceneDirector::Awake();
  levelHelper_ = framework::DIExtensions::GetCurrentContainer()->Resolve<game::LevelHelper>();
}

void NamingSucceedCutSceneDirector::TransitionNextState() { GoHome().Forget(); }

platform::Task<> NamingSucceedCutSceneDirector::GoHome() {
  // These copies live in the coroutine's frame, so the code after a wait reads no field of this
  // component.
  const auto machine = gameStateMachine;
  const auto transitions = transitionManager;
  levelHelper_->PassedGameplayStep(game::GameplayStep::SelectFamily);
  co_await transitions->ShowTransition<transition::TitleTransitionPresenter>();
  co_await transitions->HideTransition();
  if (machine) machine->TransitionTo<GameHomeState>();
}

}  // namespace game_screens::flow
