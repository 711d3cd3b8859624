/*
 * Picks one of six indoor sequences by the type of the machine's current state and restarts it
 * with the other five hidden. PlayCutScene reads the state from the machine rather than taking it
 * as an argument, so the machine must already have switched when it is called. The machine is
 * looked up on enable and again on demand, so a view enabled too early still finds it later.
 */
#include "game_screens/flow/adoption/levelinit_screen_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "game_screens/flow/adoption/intro_select_family_state.hpp"
#include "game_screens/flow/adoption/loop_naming_bramblet_state.hpp"
#include "game_screens/flow/adoption/loop_select_family_state.hpp"
#include "game_screens/flow/adoption/naming_succeed_state.hpp"
#include "game_screens/flow/adoption/selected_family_left_state.hpp"
#include "game_screens/flow/adoption/selected_family_right_state.hpp"
#include "game_screens/flow/adoption/selected_family_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"

namespace game_screens::flow {

void LevelinitScreenView::OnEnable() {
  // The scene enables this component before its scope exists; the states enable it again (with
  // their context) once the machine runs.
  try {
    gameStateMachine = framework::DIExtensions::GetCurrentContainer()->Resolve<GameStateMachine>();
  } catch (const std::exception&) {
    gameStateMachine.reset();
  }
}

void LevelinitScreenView::PlayCutScene() {
  DeactivateAllCutScene();
  // An expired pointer covers both an earlier lookup that failed and a machine that has since been
  // destroyed. If this lookup fails too, the lock below gives null and the method returns with all
  // six sequences hidden.
  if (gameStateMachine.expired()) OnEnable();
  const auto machine = gameStateMachine.lock();
  // The local shared pointer keeps the machine alive while its raw state pointer is in use.
  const metagame::IState* state = machine ? machine->CurrentState() : nullptr;
  if (state == nullptr) return;
  using platform::di::KeyOf;
  const platform::di::TypeKey type = state->StateType();
  if (type == KeyOf<NamingSucceedState>()) {
    CheckToPlayCutScene(namingSucceedCutscene.Get());
  } else if (type == KeyOf<SelectedFamilyLeftState>()) {
    CheckToPlayCutScene(selectedFamilyLeftCutScene.Get());
  } else if (type == KeyOf<SelectedFamilyRightState>()) {
    CheckToPlayCutScene(selectedFamilyRightCutScene.Get());
  } else if (type == KeyOf<IntroSelectFamilyState>() || type == KeyOf<SelectedFamilyState>()) {
    CheckToPlayCutScene(introSelectFamilyCutscene.Get());
  } else if (type == KeyOf<LoopSelectFamilyState>()) {
    CheckToPlayCutScene(loopSelectFamilyCutscene.Get());
  } else if (type == KeyOf<LoopNamingBrambletState>()) {
    CheckToPlayCutScene(loopNamingBrambletCutScene.Get());
  }
}

void LevelinitScreenView::CheckToPlayCutScene(CutsceneDirector* director) {
  if (director == nullptr) return;
  // Stop marks the halt as requested, so cutting a running sequence short does not count as
  // reaching its end and enters no next state.
  director->Stop();
  director->SetActive(false);
  director->SetActive(true);
  director->Play();
}

void LevelinitScreenView::DeactivateAllCutScene() {
  // The list holds pointers to the Ref fields: the first star gives the Ref, which is tested for
  // being empty before its director is reached.
  for (const auto* director :
       {&introSelectFamilyCutscene, &loopSelectFamilyCutscene, &selectedFamilyLeftCutScene,
        &selectedFamilyRightCutScene, &loopNamingBrambletCutScene, &namingSucceedCutscene}) {
    if (*director) (*director)->SetActive(false);
  }
}

}  // namespace game_screens::flow
