/*
 * Scripts a new player's first steps as functions that pick up where the one before stopped.
 * PlayToTheFirstChoice chains the other two, so it too must start at the home screen with Play
 * showing.
 */
#include "testkit/testing/first_level_path.hpp"

#include <string>

namespace testkit::testing {

void PlayToTheFirstTriviaResult(PlayerDriver& game) {
  game.Tap(UiTarget::Text("Play"));
  game.WaitForScreen("MultipleChoiceTriviaPopupPresenter");
  for (const char* answer : {"Answer0", "Answer1", "Answer2"}) {
    game.Tap(UiTarget::Path(std::string("MultipleChoiceTriviaPopupView/Gameplay/") + answer));
  }
  game.WaitForTarget(UiTarget::Text("Claim"));
}

void PlayTheFirstRunHome(PlayerDriver& game) {
  game.Tap(UiTarget::Text("Close"));
  game.Hold(UiTarget::Screen());  // swims faster, to the end of the track
  // The limit of 60 * 60 frames is a minute of game time.
  game.WaitUntil(
      "the run to end at the home screen",
      [&] {
        // Play must show as well, since PlayToTheFirstChoice taps it next.
        return game.CurrentScreen() == "HomeScreenPresenter" && game.Shows(UiTarget::Text("Play"));
      },
      60 * 60);
  game.Release();
}

void PlayToTheFirstChoice(PlayerDriver& game) {
  PlayToTheFirstTriviaResult(game);
  PlayTheFirstRunHome(game);
  game.Tap(UiTarget::Text("Play"));
  game.WaitForScreen("SelectableOptionScreenView");
}

}  // namespace testkit::testing
