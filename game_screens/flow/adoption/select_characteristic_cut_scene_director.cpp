/*
 * Leaves the outdoor part through a detached coroutine that reports the step, waits for the title
 * transition to show and then enters the home state. The transition is not hidden here, so it is
 * still up when the state changes.
 */
#include "game_screens/flow/adoption/select_characteristic_cut_scene_director.hpp"

#include "framework/di/di_extensions.hpp"
#include "game_screens/flow/states/game_home_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/transition/title_transition_presenter.hpp"

namespace game_screens::flow {

void SelectCharacteristicCutSceneDirector::Awake() {
  levelHelper = framework::DIExtensions::GetCurrentContainer()->Resolve<game::LevelHelper>();
  NormalCutSceneDirector::Awake();
}

void SelectCharacteristicCutSceneDirector::TransitionNextState() { GoHome().Forget(); }

platform::Task<> SelectCharacteristicCutSceneDirector::GoHome() {
  // Taken before the wait, so the code after it needs no field of this component.
  const auto machine = gameStateMachine;
  levelHelper->PassedGameplayStep(game::GameplayStep::Intro);
  co_await transitionManager->ShowTransition<transition::TitleTransitionPresenter>();
  if (machine) machine->TransitionTo<GameHomeState>();
}

}  // namespace game_screens::flow
