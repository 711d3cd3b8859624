#pragma once

#include "game/data/cut_scene_option.hpp"
#include "game/utilities/serializable_dictionary.hpp"
#include "game_screens/flow/cutscene/cut_scene_type.hpp"
#include "game_screens/flow/level/level_cutscene.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"

namespace game_screens::flow {

using IntToLevelCutsceneDictionary = game::SerializableDictionary<int, LevelCutscene>;

// The root of a level object: its cutscene phases by number.
class LevelCutsceneView : public platform::Component {
 public:
  const IntToLevelCutsceneDictionary& CutsceneList() const { return cutsceneList; }

  // Stops and hides every sequence of the level, then plays the phase's intro, loop or outro,
  // or the `optionIndex`-th branch of the option kind among the phase's branches in list order.
  // A phase, sequence or branch that is not there throws std::out_of_range; nothing plays.
  void PlayCutScene(CutSceneType type, int optionIndex, int phase, game::CutSceneOption option);
  void PlayCutScene(CutsceneDirector* director);
  void StopCutScene(CutsceneDirector* director);
  void DisableAllCutScenes();

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<LevelCutsceneView>);
  IntToLevelCutsceneDictionary cutsceneList;
};
REFLECT(LevelCutsceneView, cutsceneList);

}  // namespace game_screens::flow
