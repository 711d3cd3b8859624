// The game killed (nothing saved on the way out) just before and just after each of its save
// points, and started again: after the save point what it saved is there and the game goes on
// from it; before, the game goes on from the last save, with nothing of the unsaved step showing.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>

#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/controllers/tavex_level_data_controller.hpp"
#include "metagame/controllers/tavex_setting_data_controller.hpp"
#include "testkit/testing/driver_fixture.hpp"
#include "testkit/testing/first_level_path.hpp"

namespace testkit {
namespace {

using platform::sdk::AdShowOutcome;

class SavePointPlay;

// A save point: how a player comes to just before it (from an adopted, saved pet), the act that
// saves, and what a start after a kill shows, the save made or not.
struct SavePoint {
  const char* name;
  void (SavePointPlay::*reach)();
  void (SavePointPlay::*save)();
  void (SavePointPlay::*check)(bool saved);
};

void PrintTo(const SavePoint& point, std::ostream* out) { *out << point.name; }

class SavePointPlay : public testing::DriverTest {
 public:
  SavePointPlay() { options.ads = platform::sdk::AdsMode::Fill; }

  // A pet adopted and the game closed and opened again: the adoption is stored.
  void Adopted() {
    Adopt();
    game->Restart();
    game->WaitForState("GameHomeState");
  }
  void OpenShopItems() {
    game->WaitForTarget(UiTarget::Text("Shop"));
    game->Tap(UiTarget::Text("Shop"));
    game->WaitForScreen("ShopView");
    game->Tap(UiTarget::Text("Items"));
  }

  // ---- the level's pass, as the level complete screen leads on ----
  void ToLevelComplete() {
    Adopted();
    testing::PlayToTheFirstChoice(*game);
    game->Tap(UiTarget::Text(testing::kFirstLevelPlainChoice));
    game->WaitForScreen("LevelCompleteScreenView");
    game->WaitForTarget(UiTarget::Text("No, thanks"), 4 * 60);
  }
  void LeaveLevelComplete() {
    game->Tap(UiTarget::Text("No, thanks"));
    game->WaitForState("RunningBrambletState");
  }
  void LevelPassed(bool saved) {
    EXPECT_EQ(Level(), saved ? 2 : 1);
    EXPECT_EQ(Coins(), saved ? 50 : 0);
    game->Tap(UiTarget::Text("Play"));
    if (saved) {
      game->WaitForScreen("PersonalityTestTriviaPopupPresenter");  // the next level's run
    } else {
      game->WaitForScreen("SelectableOptionScreenView");  // the same level again
    }
  }

  // ---- a purchase with coins ----
  void ToShopWithCoins() {
    Adopt();
    auto added = game->Resolve<metagame::TavexInventoryDataController>()->AddCurrency(100);
    game->WaitUntil("the coins to be added", [&] { return added.IsCompleted(); });
    game->Restart();
    OpenShopItems();
  }
  void BuyTheHat() {
    game->Tap(UiTarget::Text("100"));  // the hat's price
    game->WaitForTarget(UiTarget::Text("USE"));
  }
  void HatBought(bool saved) { HatStored(saved, "USE"); }
  // The hat and the coins it cost go together; its button shows `owned` when it is stored.
  void HatStored(bool saved, const char* owned) {
    EXPECT_EQ(Pref("ItemOwned_ItemHat"), saved ? "ItemHat" : "(absent)");
    EXPECT_EQ(Coins(), saved ? 0 : 100);
    OpenShopItems();
    game->WaitForTarget(UiTarget::Text(saved ? owned : "100"));
  }
  // Worn at once after buying: wearing saves.
  void BuyAndWearTheHat() {
    BuyTheHat();
    game->Tap(UiTarget::Text("USE"));
    game->WaitForTarget(UiTarget::Text("USED"));
  }
  void HatWorn(bool saved) {
    EXPECT_EQ(Pref("LastSkin"), saved ? "ItemHat" : "(absent)");
    HatStored(saved, "USED");
  }

  // ---- an item for a rewarded ad ----
  void ToShop() {
    Adopted();
    OpenShopItems();
  }
  void WatchForTheGlasses() {
    game->NextAdShows(AdShowOutcome::Complete());
    TapForAnAd(UiTarget::Text("GET"));
  }
  void GlassesOwned(bool saved) {
    EXPECT_EQ(Pref("ItemOwned_ItemGlasses"), saved ? "ItemGlasses" : "(absent)");
  }

  // ---- the running event's gift ----
  void ToGift() {
    Adopt();
    game->Resolve<metagame::TavexLevelDataController>()->SelectLevel(3);  // saves
    game->Tap(UiTarget::Text("Play"));
    game->WaitForScreen("RevealFactPopupPresenter");
    game->WaitForTarget(UiTarget::Text("Reveal"));
  }
  void RevealTheGift() {
    game->NextAdShows(AdShowOutcome::Complete());
    TapForAnAd(UiTarget::Text("Reveal"));
    game->WaitForTarget(UiTarget::Text("You got a gift!"));
  }
  void GiftOwned(bool saved) {
    EXPECT_EQ(Level(), 3);
    if (saved) {
      EXPECT_NE(Pref("LastSkin"), "(absent)");
      EXPECT_EQ(Pref("ItemOwned_" + Pref("LastSkin")), Pref("LastSkin"));
    } else {
      EXPECT_EQ(Pref("LastSkin"), "(absent)");
    }
    game->Tap(UiTarget::Text("Play"));
    game->WaitForScreen("RevealFactPopupPresenter");  // the run again, with its gift
  }

  // ---- the app sent to the background ----
  void ToMusicSwitchedOff() {
    Adopted();
    game->Tap(UiTarget::Text("Settings"));
    game->WaitForScreen("SettingPopupView");
    game->Tap(UiTarget::Path("BtnMusicRow/BtnMusic"));
    game->Tap(UiTarget::Path("Panel/BtnClose"));
    game->WaitUntil("the settings to close", [&] { return game->OpenPopups().empty(); });
  }
  void SendToBackground() {
    game->Host().GetEngine().NotifyApplicationPause(true);
    game->Frames(1);
  }
  void MusicOff(bool saved) {
    EXPECT_EQ(game->Resolve<metagame::TavexSettingDataController>()->IsMusicOn(), !saved);
  }
};

class SavePointPlayTest : public SavePointPlay,
                          public ::testing::WithParamInterface<std::tuple<SavePoint, bool>> {};

TEST_P(SavePointPlayTest, AStartAfterAKillShowsWhatWasSavedAndNothingHalfSaved) {
  const auto& [point, afterTheSave] = GetParam();
  Play();
  (this->*point.reach)();
  if (afterTheSave) (this->*point.save)();
  game->KillAndRestart();
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  game->WaitForState("GameHomeState");
  game->WaitForTarget(UiTarget::Text("Play"));
  (this->*point.check)(afterTheSave);
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

const SavePoint kSavePoints[] = {
    {"LevelPass", &SavePointPlay::ToLevelComplete, &SavePointPlay::LeaveLevelComplete,
     &SavePointPlay::LevelPassed},
    {"PurchaseWithCoins", &SavePointPlay::ToShopWithCoins, &SavePointPlay::BuyTheHat,
     &SavePointPlay::HatBought},
    {"PurchaseWorn", &SavePointPlay::ToShopWithCoins, &SavePointPlay::BuyAndWearTheHat,
     &SavePointPlay::HatWorn},
    {"ItemForAnAd", &SavePointPlay::ToShop, &SavePointPlay::WatchForTheGlasses,
     &SavePointPlay::GlassesOwned},
    {"RunningGift", &SavePointPlay::ToGift, &SavePointPlay::RevealTheGift,
     &SavePointPlay::GiftOwned},
    {"AppInBackground", &SavePointPlay::ToMusicSwitchedOff, &SavePointPlay::SendToBackground,
     &SavePointPlay::MusicOff},
};

INSTANTIATE_TEST_SUITE_P(EverySavePoint, SavePointPlayTest,
                         ::testing::Combine(::testing::ValuesIn(kSavePoints), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<SavePointPlayTest::ParamType>& info) {
                           return std::string(std::get<0>(info.param).name) +
                                  (std::get<1>(info.param) ? "KilledAfter" : "KilledBefore");
                         });

// Before the first save point there is nothing to resume: a pet adopted and the game killed
// starts a new player's adoption again, with no pet half there.
TEST_F(SavePointPlay, AnAdoptionKilledBeforeAnySaveStartsAnew) {
  Play();
  Adopt("Thistle");
  game->KillAndRestart();
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
  game->WaitForScreen("SelectCharacteristicScreenView");
  Adopt("Clover");
  game->Restart();
  game->WaitForState("GameHomeState");
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace testkit
