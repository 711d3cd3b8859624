// The shop, played from the home screen: an item bought with coins and worn, items for a rewarded
// ad watched to the end, skipped and failing to show, and the worn item after a restart.

#include <gtest/gtest.h>

#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "testkit/testing/driver_fixture.hpp"

namespace testkit {
namespace {

class ShopPlayTest : public testing::DriverTest {
 protected:
  ShopPlayTest() { options.ads = platform::sdk::AdsMode::Fill; }

  void OpenItems() {
    game->Tap(UiTarget::Text("Shop"));
    game->WaitForScreen("ShopView");
    game->Tap(UiTarget::Text("Items"));
  }
};

TEST_F(ShopPlayTest, AnItemBoughtWithCoinsIsWornAndStillWornAfterARestart) {
  PlayerDriver& play = Play();
  Adopt();
  auto added = play.Resolve<metagame::TavexInventoryDataController>()->AddCurrency(100);
  play.WaitUntil("the coins to be added", [&] { return added.IsCompleted(); });
  ASSERT_EQ(Coins(), 100);
  OpenItems();
  play.Tap(UiTarget::Text("100"));  // the hat's price
  play.WaitUntil("the hat to be owned", [&] { return Pref("ItemOwned_ItemHat") == "ItemHat"; });
  EXPECT_EQ(Coins(), 0);
  play.Tap(UiTarget::Text("USE"));
  EXPECT_EQ(Pref("LastSkin"), "ItemHat");
  play.WaitForTarget(UiTarget::Text("USED"));

  play.Tap(UiTarget::Path("ShopView/ButtonClose"));
  play.WaitForScreen("HomeScreenView");
  play.Restart();
  play.WaitForState("GameHomeState");
  EXPECT_EQ(Pref("LastSkin"), "ItemHat");
  OpenItems();
  play.WaitForTarget(UiTarget::Text("USED"));
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

TEST_F(ShopPlayTest, AnAdItemIsOwnedOnlyWhenItsAdIsWatchedToTheEnd) {
  PlayerDriver& play = Play();
  Adopt();
  OpenItems();
  const std::string firstAdItem = "ItemGlasses";  // the first cell that shows "GET"
  play.NextAdShows(platform::sdk::AdShowOutcome::Skip());
  TapForAnAd(UiTarget::Text("GET"));
  EXPECT_EQ(Pref("ItemOwned_" + firstAdItem), "(absent)") << "skipped";

  play.NextAdShows(platform::sdk::AdShowOutcome::DisplayFail());
  play.Tap(UiTarget::Text("GET"));
  play.Seconds(2);
  EXPECT_FALSE(play.AdOnScreen());
  EXPECT_EQ(Pref("ItemOwned_" + firstAdItem), "(absent)") << "failed to show";

  play.NextAdShows(platform::sdk::AdShowOutcome::Complete());
  TapForAnAd(UiTarget::Text("GET"));
  EXPECT_EQ(Pref("ItemOwned_" + firstAdItem), firstAdItem) << "watched";
  EXPECT_EQ(play.CurrentScreen(), "ShopViewPresenter");
}

}  // namespace
}  // namespace testkit
