// The driver itself: what it reports when a player's action cannot be done, and a restart over
// the same records.

#include "testkit/player_driver.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "metagame/controllers/tavex_game_session_data_controller.hpp"
#include "platform/ui/controls/button.hpp"
#include "testkit/testing/driver_fixture.hpp"

namespace testkit {
namespace {

using ::testing::HasSubstr;

class PlayerDriverTest : public testing::DriverTest {};

// The message of the failure `act` throws; empty when it throws none.
template <class Act>
std::string FailureOf(Act act) {
  try {
    act();
  } catch (const PlayFailure& failure) {
    return failure.what();
  }
  return {};
}

TEST_F(PlayerDriverTest, StartsTheGameToItsMainSceneAndSaysWhereItStandsWhenATapCannotBeDone) {
  PlayerDriver& play = Play();
  EXPECT_EQ(play.ActiveScene(), "1.MainScene");
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});

  const std::string missing = FailureOf([&] { play.Tap(UiTarget::Path("Nowhere/Button"), 3); });
  EXPECT_THAT(missing, HasSubstr("expected Nowhere/Button to take a tap within 3 frames, but "
                                 "there is no such object"));
  EXPECT_THAT(missing, HasSubstr("scene: 1.MainScene"));
  EXPECT_THAT(missing, HasSubstr("game state: "));
  EXPECT_THAT(missing, HasSubstr("last console lines:"));

  // The connection-lost popup's button is in the catalogue's template only until it is shown.
  const std::string hidden = FailureOf([&] { play.Tap(UiTarget::Text("Reconnect"), 1); });
  EXPECT_THAT(hidden, HasSubstr("\"Reconnect\" to take a tap"));

  const std::string typed = FailureOf([&] { play.Type("Bramble"); });
  EXPECT_THAT(typed, HasSubstr("expected a focused input field to type \"Bramble\" into"));

  const std::string waited = FailureOf([&] { play.WaitForScreen("NoSuchScreenPresenter", 5); });
  EXPECT_THAT(waited, HasSubstr("expected the screen NoSuchScreenPresenter to be open within 5 "
                                "frames"));

  // A button that shows but is switched off takes no tap: the tap fails instead of falling flat.
  play.WaitForScreen("SelectCharacteristicScreenView");
  const UiTarget choice = UiTarget::Text("Lovely & Caring");
  play.WaitForTarget(choice);
  auto* button = FindMatches(play.Host().GetEngine(), choice)
                     .front()
                     ->GetComponentInParent<platform::ui::Button>();
  ASSERT_NE(button, nullptr);
  button->SetInteractable(false);
  EXPECT_THAT(FailureOf([&] { play.Tap(choice, 2); }), HasSubstr("it takes no taps now"));
  EXPECT_TRUE(play.Shows(choice)) << "it still shows";
  button->SetInteractable(true);
  play.Tap(choice);
  play.WaitForScreen("HomeScreenView");
}

TEST_F(PlayerDriverTest, ARestartOpensTheSameRecordsAndAKilledRunLosesWhatWasNotSaved) {
  PlayerDriver& play = Play();
  auto opens = [&] { return play.Resolve<metagame::TavexGameSessionDataController>()->OpenTime(); };
  EXPECT_EQ(opens(), 1);
  play.Restart();
  EXPECT_EQ(opens(), 2);
  play.KillAndRestart();
  EXPECT_GE(opens(), 2) << "never back past the last save";
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace testkit
