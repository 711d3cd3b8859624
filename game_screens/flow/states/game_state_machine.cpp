/*
 * Connects the state instances to one machine, picks the first state from the saved step and then
 * follows change signals. The constructor hands out back pointers, Initialize subscribes and makes
 * the first transition, and the destructor undoes the subscription and the manager's pointer.
 */
#include "game_screens/flow/states/game_state_machine.hpp"

#include "game_screens/flow/states/create_character_state.hpp"
#include "game_screens/flow/states/game_home_state.hpp"
#include "game_screens/flow/states/game_state_base.hpp"
#include "game_screens/flow/states/select_family_state.hpp"

namespace game_screens::flow {

GameStateMachine::GameStateMachine(
    std::shared_ptr<GameStates> states,
    std::shared_ptr<game::GameDataStateController> gameDataStateController,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<AdoptBrambletManager> adoptBrambletManager)
    : StateMachine(states->states, std::move(logService), std::move(signalBus)),
      gameDataStateController(std::move(gameDataStateController)),
      adoptBrambletManager_(adoptBrambletManager.get()) {
  for (const auto& state : states->states) {
    // The list holds IState pointers, so the cast finds those that also accept a machine; states
    // call TransitionTo through this pointer.
    if (auto* game = dynamic_cast<GameStateBase*>(state.get())) game->SetGameStateMachine(this);
  }
  adoptBrambletManager_->SetGameStateMachine(this);
}

GameStateMachine::~GameStateMachine() {
  // The manager holds a plain pointer to this machine, so it is cleared here, unless the component
  // has already gone.
  if (adoptBrambletManager_) adoptBrambletManager_->SetGameStateMachine(nullptr);
  signalBus->TryUnsubscribe<game::ChangeGameStateSignal>(
      this, &GameStateMachine::OnTransitionGameStateHandler);
}

void GameStateMachine::Initialize() {
  // Subscribing before the first transition lets a signal fired during that state's Enter be
  // heard.
  signalBus->Subscribe<game::ChangeGameStateSignal>(
      this, &GameStateMachine::OnTransitionGameStateHandler);
  switch (gameDataStateController->CurrentGameplayStep()) {
    case game::GameplayStep::Intro:
      TransitionTo<CreateCharacterState>();
      break;
    case game::GameplayStep::SelectFamily:
      TransitionTo<SelectFamilyState>();
      break;
    // Cutscene and Running start at home too.
    default:
      TransitionTo<GameHomeState>();
      break;
  }
}

void GameStateMachine::OnTransitionGameStateHandler(const game::ChangeGameStateSignal& signal) {
  // A signal without a type leaves the current state in place.
  if (signal.Type) TransitionTo(signal.Type);
}

}  // namespace game_screens::flow
