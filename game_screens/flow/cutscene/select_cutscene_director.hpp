#pragma once

#include "game_screens/flow/cutscene/cut_scene_config.hpp"
#include "game_screens/flow/cutscene/normal_cut_scene_director.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"

namespace game_screens::flow {

// An option branch: when it ends, its kind is the level's result and the level-complete screen
// opens.
class SelectCutsceneDirector final : public NormalCutSceneDirector {
 public:
  const flow::CutSceneConfig& CutSceneConfig() const { return cutSceneConfig; }
  SelectCutsceneDirector* CutsceneReference() { return this; }

 protected:
  void TransitionNextState() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<SelectCutsceneDirector>);
  platform::Task<> OpenLevelComplete();

  flow::CutSceneConfig cutSceneConfig;
};
REFLECT(SelectCutsceneDirector, cutSceneConfig);

}  // namespace game_screens::flow
