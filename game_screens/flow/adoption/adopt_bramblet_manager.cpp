/*
 * Chooses and restarts the outdoor sequence that belongs to the machine's current state.
 * PlayOutDoorCutScene() hides all three first, so leaving early for a missing machine or state
 * still clears the scene.
 */
#include "game_screens/flow/adoption/adopt_bramblet_manager.hpp"

#include "game_screens/flow/adoption/intro_adopt_state.hpp"
#include "game_screens/flow/adoption/loop_select_characteristic_state.hpp"
#include "game_screens/flow/adoption/selected_characteristic_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"

namespace game_screens::flow {

void AdoptBrambletManager::PlayOutDoorCutScene() {
  DeactivateAllCutScene();
  const metagame::IState* state =
      gameStateMachine_ == nullptr ? nullptr : gameStateMachine_->CurrentState();
  if (state == nullptr) return;
  // The state is matched by its exact type key. BaseAdoptState::Enter() calls this method, so the
  // machine must already report the entered state as current, or another sequence would be picked.
  const platform::di::TypeKey type = state->StateType();
  if (type == platform::di::KeyOf<IntroAdoptState>()) {
    CheckToPlayCutScene(introAdoptCutScene.Get());
  } else if (type == platform::di::KeyOf<LoopSelectCharacteristicState>()) {
    CheckToPlayCutScene(loopSelectCharacteristicCutscene.Get());
  } else if (type == platform::di::KeyOf<SelectedCharacteristicState>()) {
    CheckToPlayCutScene(selectedCharacteristicCutScene.Get());
  }
}

void AdoptBrambletManager::CheckToPlayCutScene(CutsceneDirector* director) {
  if (director == nullptr) return;
  // Stopping first makes a sequence that is already running start again.
  StopCutScene(director);
  PlayCutScene(director);
}

void AdoptBrambletManager::StopCutScene(CutsceneDirector* director) {
  if (director == nullptr) return;
  director->Stop();
  director->SetActive(false);
}

void AdoptBrambletManager::PlayCutScene(CutsceneDirector* director) {
  if (director == nullptr) return;
  director->SetActive(true);
  director->Play();
}

void AdoptBrambletManager::DeactivateAllCutScene() {
  for (const auto* director :
       {&introAdoptCutScene, &loopSelectCharacteristicCutscene, &selectedCharacteristicCutScene}) {
    // A reference left unset in the scene is skipped; the others are hidden without being stopped.
    if (*director) (*director)->SetActive(false);
  }
}

}  // namespace game_screens::flow
