#pragma once

#include <memory>

#include "game/data/game_data_state_controller.hpp"

namespace game_screens::flow {

class GameStateMachine;

// Enters the state of the saved step: Intro the adoption's first part, Cutscene a level,
// Running a running event, SelectFamily the adoption's second part.
class EvaluateStateMachine {
 public:
  EvaluateStateMachine() = delete;

  // Resolves the machine and the step from the current scene; another step value throws
  // std::out_of_range.
  static void EvaluateState();

 private:
  static inline std::shared_ptr<GameStateMachine> gameStateMachine;
  static inline std::shared_ptr<game::GameDataStateController> gameDataStateController;
};

}  // namespace game_screens::flow
