/*
 * Builds the full set of state objects that GameStateMachine runs on. The classes are listed at
 * compile time in GameStateTypes, and each is created through the container, which supplies its
 * Dependencies. A new state class must be added to that list and its header included here, or no
 * instance of it reaches the machine. The result is handed over as IState pointers, so every
 * listed class has to derive from that interface.
 */
#include "game_screens/flow/states/game_states.hpp"

#include "framework/di/reflection_extensions.hpp"
#include "game_screens/flow/adoption/base_select_family_state.hpp"
#include "game_screens/flow/adoption/intro_adopt_state.hpp"
#include "game_screens/flow/adoption/intro_select_family_state.hpp"
#include "game_screens/flow/adoption/loop_naming_bramblet_state.hpp"
#include "game_screens/flow/adoption/loop_select_characteristic_state.hpp"
#include "game_screens/flow/adoption/loop_select_family_state.hpp"
#include "game_screens/flow/adoption/naming_succeed_state.hpp"
#include "game_screens/flow/adoption/selected_characteristic_state.hpp"
#include "game_screens/flow/adoption/selected_family_left_state.hpp"
#include "game_screens/flow/adoption/selected_family_right_state.hpp"
#include "game_screens/flow/adoption/selected_family_state.hpp"
#include "game_screens/flow/states/bad_cut_scene_state.hpp"
#include "game_screens/flow/states/create_character_state.hpp"
#include "game_screens/flow/states/end_running_state.hpp"
#include "game_screens/flow/states/evaluate_next_action_state.hpp"
#include "game_screens/flow/states/evaluate_next_game_state.hpp"
#include "game_screens/flow/states/game_end_state.hpp"
#include "game_screens/flow/states/game_home_state.hpp"
#include "game_screens/flow/states/good_cut_scene_state.hpp"
#include "game_screens/flow/states/hybrid_cut_scene_state.hpp"
#include "game_screens/flow/states/intro_cut_scene_state.hpp"
#include "game_screens/flow/states/level_gameplay_state.hpp"
#include "game_screens/flow/states/loop_cut_scene_state.hpp"
#include "game_screens/flow/states/outro_cut_scene_state.hpp"
#include "game_screens/flow/states/pre_cut_scene_state.hpp"
#include "game_screens/flow/states/prepare_view_running_state.hpp"
#include "game_screens/flow/states/running_bramblet_state.hpp"
#include "game_screens/flow/states/select_family_state.hpp"
#include "game_screens/flow/states/start_running_state.hpp"

namespace game_screens::flow {
namespace {

// Every game state class, as type discovery would find them.
using GameStateTypes = platform::di::Types<
    CreateCharacterState, SelectFamilyState, GameHomeState, EvaluateNextGameState,
    LevelGameplayState, RunningBrambletState, GameEndState, PreCutSceneState, IntroCutSceneState,
    LoopCutSceneState, EvaluateNextActionState, GoodCutSceneState, BadCutSceneState,
    HybridCutSceneState, OutroCutSceneState, IntroAdoptState, LoopSelectCharacteristicState,
    SelectedCharacteristicState, BaseSelectFamilyState, IntroSelectFamilyState,
    LoopSelectFamilyState, SelectedFamilyLeftState, SelectedFamilyRightState, SelectedFamilyState,
    LoopNamingBrambletState, NamingSucceedState, PrepareViewRunningState, StartRunningState,
    EndRunningState>;

}  // namespace

// The machine's constructor takes the finished GameStates, so the states must exist first and
// cannot ask for the machine as a constructor dependency. They receive it later through
// SetGameStateMachine. Calling this twice gives two separate sets of states.
GameStates MakeGameStates(framework::IDependencyContainer& container) {
  GameStates states;
  // The lambda is a template called with the class as T and no value, which is why the list is
  // passed as an empty Types object. Each new instance is stored as a shared pointer to its base.
  framework::ReflectionExtensions::ForEachType(
      GameStateTypes{}, [&]<class T>() { states.states.push_back(container.Instantiate<T>()); });
  return states;
}

}  // namespace game_screens::flow
