#include "game_screens/flow/states/evaluate_next_action_state.hpp"

#include <stdexcept>

#include "game_screens/option/selectable_option_screen_presenter.hpp"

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
      screenManager_->OpenScreen<option::SelectableOptionScreenPresenter>().Forget();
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
