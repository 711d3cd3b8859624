#pragma once

#include <memory>

#include "game_screens/flow/cutscene/cutscene_director.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

class GameStateMachine;

// The adoption's indoor part in the main scene: plays the sequence of the current indoor state
// (family intro and choice, the chosen family, naming and its success).
class LevelinitScreenView : public platform::Component {
 public:
  // Hides the six sequences, then plays the current state's one from its beginning; another
  // state plays nothing.
  void PlayCutScene();
  void CheckToPlayCutScene(CutsceneDirector* director);
  void DeactivateAllCutScene();

  void OnEnable() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<LevelinitScreenView>);

  platform::Ref<CutsceneDirector> introSelectFamilyCutscene;
  platform::Ref<CutsceneDirector> loopSelectFamilyCutscene;
  platform::Ref<CutsceneDirector> selectedFamilyLeftCutScene;
  platform::Ref<CutsceneDirector> selectedFamilyRightCutScene;
  platform::Ref<CutsceneDirector> loopNamingBrambletCutScene;
  platform::Ref<CutsceneDirector> namingSucceedCutscene;
  // Held weakly: the machine belongs to the scene's scope.
  std::weak_ptr<flow::GameStateMachine> gameStateMachine;
};
REFLECT(LevelinitScreenView, introSelectFamilyCutscene, loopSelectFamilyCutscene,
        selectedFamilyLeftCutScene, selectedFamilyRightCutScene, loopNamingBrambletCutScene,
        namingSucceedCutscene);

}  // namespace game_screens::flow
