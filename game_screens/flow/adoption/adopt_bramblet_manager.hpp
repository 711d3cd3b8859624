#pragma once

#include "game_screens/flow/cutscene/cutscene_director.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

class GameStateMachine;

// The adoption's outdoor part in the main scene: plays the sequence of the current outdoor
// state (intro, the looping characteristic choice, the chosen characteristic).
class AdoptBrambletManager : public platform::Component {
 public:
  // Set by the machine when it is built.
  flow::GameStateMachine* GameStateMachine() const { return gameStateMachine_; }
  void SetGameStateMachine(flow::GameStateMachine* machine) { gameStateMachine_ = machine; }

  // Hides the three sequences, then plays the current state's one from its beginning; another
  // state (or none) plays nothing.
  void PlayOutDoorCutScene();
  void CheckToPlayCutScene(CutsceneDirector* director);
  void StopCutScene(CutsceneDirector* director);
  void PlayCutScene(CutsceneDirector* director);
  void DeactivateAllCutScene();

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<AdoptBrambletManager>);

  platform::Ref<CutsceneDirector> introAdoptCutScene;
  platform::Ref<CutsceneDirector> loopSelectCharacteristicCutscene;
  platform::Ref<CutsceneDirector> selectedCharacteristicCutScene;
  flow::GameStateMachine* gameStateMachine_ = nullptr;
};
REFLECT(AdoptBrambletManager, introAdoptCutScene, loopSelectCharacteristicCutscene,
        selectedCharacteristicCutScene);

}  // namespace game_screens::flow
