#include "game_screens/flow/states/evaluate_next_action_state.hpp"

#include <stdexcept>

namespace game_screens::flow {
namespace {

[[noreturn]] void OutOfRange(const char* parameter) {
  throw std::out_of_range(
      std::string("Specified argument was out of the range of valid values. (Parameter '") +
      parameter + "')");
}

}  // namespace

void EvaluateNextActionState::Enter() {
  switch (model_.NextActionType) {
    case NextActionType::Loop:
      Play(*levelManager_, CutSceneType::Loop, 0, gameData_->CurrentCutscenePhase(),
           game::CutSceneOption::None);
      // The option screen opens here once it exists; it enters the branch the player picks.
      return;
    case NextActionType::MiniGame:
      switch (model_.MiniGameType) {
        case MiniGameType::TinderSwiping:
        case MiniGameType::CatchAnt:
        case MiniGameType::DropBrambleta:
          // Each mini-game's screen opens here once it exists.
          return;
        case MiniGameType::None:
          break;
      }
      OutOfRange("MiniGameType");
  }
  OutOfRange("NextActionType");
}

}  // namespace game_screens::flow
