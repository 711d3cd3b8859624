/*
 * Carries, as reflected data, what is to follow a phase's intro and passes it on once the sequence
 * has run to its end.
 */
#pragma once

#include "game_screens/flow/cutscene/mini_game_type.hpp"
#include "game_screens/flow/cutscene/next_action_type.hpp"
#include "game_screens/flow/cutscene/normal_cut_scene_director.hpp"
#include "platform/core/reflect.hpp"

namespace game_screens::flow {

// A phase's intro: when it ends, the game evaluates its next action.
class IntroCutSceneDirector final : public NormalCutSceneDirector {
 public:
  NextActionType Type() const { return type; }
  flow::MiniGameType MiniGameType() const { return miniGameType; }

 protected:
  void TransitionNextState() override;

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<IntroCutSceneDirector>);
  // The defaults ask for the looping sequence and no mini-game; miniGameType names the game when
  // type is MiniGame.
  NextActionType type = NextActionType::Loop;
  flow::MiniGameType miniGameType = flow::MiniGameType::None;
};
REFLECT(IntroCutSceneDirector, type, miniGameType);

}  // namespace game_screens::flow
