#pragma once

#include "game_screens/flow/states/i_game_state.hpp"

namespace game_screens::flow {

class GameStateMachine;

// Every game state knows the machine that holds it (set by the machine).
class GameStateBase : public IGameState {
 public:
  flow::GameStateMachine* GameStateMachine() const { return gameStateMachine_; }
  void SetGameStateMachine(flow::GameStateMachine* machine) { gameStateMachine_ = machine; }
  void Exit() {}

 private:
  flow::GameStateMachine* gameStateMachine_ = nullptr;
};

}  // namespace game_screens::flow
