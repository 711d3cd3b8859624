/*
 * Turns the model given before Enter into a screen: Loop first starts the current phase's looping
 * sequence and then opens the option screen, while MiniGame opens the screen of the chosen game.
 * Screens are opened without waiting, and a combination with no screen ends in an exception.
 */
#include "game_screens/flow/states/evaluate_next_action_state.hpp"

#include <stdexcept>

#include "game_screens/minigames/card_swipe/tinder_swiping_mini_game_screen_presenter.hpp"
#include "game_screens/minigames/catch_ant/catch_ant_mini_game_screen_presenter.hpp"
#include "game_screens/minigames/drop/drop_bramblet_mini_game_screen_presenter.hpp"
#include "game_screens/option/selectable_option_screen_presenter.hpp"

namespace game_screens::flow {
namespace {

// Being noreturn, the call after the inner switch cannot run on into the NextActionType error
// below it.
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
          screenManager_->OpenScreen<minigames::TinderSwipingMiniGameScreenPresenter>().Forget();
          return;
        case MiniGameType::CatchAnt:
          screenManager_->OpenScreen<minigames::CatchAntMiniGameScreenPresenter>().Forget();
          return;
        case MiniGameType::DropBrambleta:
          screenManager_->OpenScreen<minigames::DropBrambletMiniGameScreenPresenter>().Forget();
          return;
        // The break leaves only the inner switch, so MiniGame with None throws naming
        // MiniGameType, not NextActionType.
        case MiniGameType::None:
          break;
      }
      OutOfRange("MiniGameType");
  }
  OutOfRange("NextActionType");
}

}  // namespace game_screens::flow
