// The decor screen, played from the home: an object unlocked by a watched rewarded ad shows in
// the home and stays after a restart; a skipped ad unlocks nothing.

#include <gtest/gtest.h>

#include "testkit/testing/driver_fixture.hpp"

namespace testkit {
namespace {

class DecorPlayTest : public testing::DriverTest {
 protected:
  DecorPlayTest() { options.ads = platform::sdk::AdsMode::Fill; }

  // The bed is switched on in the decor part of the scene (which shows on the decor screen).
  bool BedShown() {
    const auto beds = FindMatches(game->Host().GetEngine(), UiTarget::Path("Decor/DecorBed"));
    return !beds.empty() && beds.front()->ActiveSelf();
  }
};

TEST_F(DecorPlayTest, AWatchedAdUnlocksTheBedForGoodAndASkippedOneDoesNot) {
  PlayerDriver& play = Play();
  Adopt();
  play.Tap(UiTarget::Text("Decor"));
  play.WaitForScreen("DecorScreenView");
  EXPECT_FALSE(BedShown());

  play.NextAdShows(platform::sdk::AdShowOutcome::Skip());
  TapForAnAd(UiTarget::Path("Decor0/Button"));
  EXPECT_EQ(Pref("Item_DecorBed"), "(absent)");
  EXPECT_FALSE(BedShown());

  play.NextAdShows(platform::sdk::AdShowOutcome::Complete());
  TapForAnAd(UiTarget::Path("Decor0/Button"));
  EXPECT_EQ(Pref("Item_DecorBed"), "DecorBed");
  EXPECT_TRUE(BedShown());
  play.WaitForTarget(UiTarget::Text("Selected"));

  play.Tap(UiTarget::Path("DecorScreenView/BtnExit"));
  play.WaitForScreen("HomeScreenView");
  play.Restart();
  play.WaitForState("GameHomeState");
  EXPECT_TRUE(BedShown());
  play.Tap(UiTarget::Text("Decor"));
  play.WaitForTarget(UiTarget::Text("Selected"));
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace testkit
