/*
 * Maps the saved gameplay step to the state that plays it and moves the current scene's machine
 * there. Unlike GameStateMachine::Initialize, which goes home for Cutscene and Running, this
 * starts the level or the run itself.
 */
#include "game_screens/flow/states/evaluate_state_machine.hpp"

#include <stdexcept>

#include "framework/di/di_extensions.hpp"
#include "game_screens/flow/states/create_character_state.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "game_screens/flow/states/level_gameplay_state.hpp"
#include "game_screens/flow/states/running_bramblet_state.hpp"
#include "game_screens/flow/states/select_family_state.hpp"

namespace game_screens::flow {

void EvaluateStateMachine::EvaluateState() {
  // Both services are looked up on each call, so the container current at that moment decides
  // which machine moves.
  auto container = framework::DIExtensions::GetCurrentContainer();
  gameStateMachine = container->Resolve<GameStateMachine>();
  gameDataStateController = container->Resolve<game::GameDataStateController>();
  // Held only for this evaluation: the scene's services must not outlive its scope.
  const auto machine = std::move(gameStateMachine);
  const auto step = std::move(gameDataStateController)->CurrentGameplayStep();
  // Every case returns, so only a step without a case reaches the throw, and then no transition
  // has been made.
  switch (step) {
    case game::GameplayStep::Intro:
      machine->TransitionTo<CreateCharacterState>();
      return;
    case game::GameplayStep::Cutscene:
      machine->TransitionTo<LevelGameplayState>();
      return;
    case game::GameplayStep::Running:
      machine->TransitionTo<RunningBrambletState>();
      return;
    case game::GameplayStep::SelectFamily:
      machine->TransitionTo<SelectFamilyState>();
      return;
  }
  throw std::out_of_range(
      "Specified argument was out of the range of valid values. (Parameter 'CurrentGameplayStep')");
}

}  // namespace game_screens::flow
