// Levels with mini-games, played as a player plays them from a new player's adoption on: the drop
// game of level 2, the ants of level 4 and the cards of level 8, each to its end through taps and
// swipes on what the screen shows, then the level complete screen and the game going on; and the
// gift a run reveals, seen and closed.

#include <gtest/gtest.h>

#include "game/data/level_result.hpp"
#include "testkit/testing/driver_fixture.hpp"
#include "testkit/testing/level_player.hpp"

namespace testkit {
namespace {

class LevelPlayTest : public testing::DriverTest {
 protected:
  // The level just played ends well or not, its complete screen shows, and "No, thanks" leads
  // on to the run before `next`.
  void CompleteTheLevel(testing::LevelPlayer& player, game::CutSceneOption result, int next) {
    game->WaitForScreen("LevelCompleteScreenView", testing::LevelPlayer::kCycleFrames);
    EXPECT_EQ(game->Resolve<game::LevelResult>()->CutSceneOption, result);
    game->Tap(UiTarget::Text("No, thanks"), 5 * 60);  // it shows after a while
    game->WaitForState("RunningBrambletState");
    EXPECT_EQ(player.Level(), next);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  }
};

TEST_F(LevelPlayTest, TheMiniGameLevelsArePlayedToTheirEndAndTheGameGoesOn) {
  PlayerDriver& play = Play();
  testing::LevelPlayer player(play);

  player.PlayToLevel(2);
  ASSERT_TRUE(play.IsScreenOpen("DropBrambletMiniGameScreenView")) << play.Standing();
  player.PlayDrop();
  CompleteTheLevel(player, game::CutSceneOption::Good, 3);

  // Level 3's run holds a gift: its reveal asks for an ad, so closing it grants nothing.
  player.PlayOn("the run's gift to be revealed",
                [&] { return play.IsScreenOpen("RevealFactPopupView"); });
  EXPECT_TRUE(play.Shows(UiTarget::Text("A gift is waiting for you!")));
  // Its Close works after a few seconds.
  player.PlayOn("the reveal to close", [&] { return !play.IsScreenOpen("RevealFactPopupView"); });
  EXPECT_EQ(Pref("ItemOwned_ItemHat"), "(absent)");

  player.PlayToLevel(4);
  ASSERT_TRUE(play.IsScreenOpen("CatchAntMiniGameScreenView")) << play.Standing();
  player.CatchAnts();
  CompleteTheLevel(player, game::CutSceneOption::Good, 5);

  player.PlayToLevel(8);
  ASSERT_TRUE(play.IsScreenOpen("TinderSwipingMiniGameScreenView")) << play.Standing();
  player.SwipeCards();
  // The last card leads to the level's second part and its choice.
  play.WaitForScreen("SelectableOptionScreenView", testing::LevelPlayer::kCycleFrames);
  play.Tap(UiTarget::Path("Options/Option1"));
  // After the last row the table starts again at level 1 and its run.
  CompleteTheLevel(player, game::CutSceneOption::Bad, 1);
}

}  // namespace
}  // namespace testkit
