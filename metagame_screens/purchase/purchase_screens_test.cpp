/*
 * Drives the remove-ads popup, the remove-ads bar and the starter pack screen through a fake
 * store, and checks what the player sees, what the store was asked for and what was granted. A
 * test first calls Start(), then opens a screen or places the bar, presses buttons and runs the
 * loop so that openings and closings can finish. The store's price map and failing flag steer each
 * purchase, and its list of bought ids records attempts, refused ones included.
 */
#include "metagame_screens/testing/purchase_screens_test.hpp"

#include <gtest/gtest.h>

#include "metagame/signals/tavex_on_update_banner_state_signal.hpp"
#include "metagame_screens/collection/tavex_new_collection_screen_presenter.hpp"
#include "metagame_screens/purchase/tavex_remove_ad_popup_presenter.hpp"
#include "metagame_screens/purchase/tavex_remove_ads_bottom_bar_view.hpp"
#include "metagame_screens/purchase/tavex_start_pack_screen_presenter.hpp"
#include "platform/core/console.hpp"

namespace metagame_screens {
namespace {

class PurchaseScreensTest : public testing::PurchaseScreensTest {
 protected:
  // Finish yields the presenter, and the extra loop run gives the popup time to settle: its buy
  // handler ignores taps until the screen status is Opened.
  std::shared_ptr<TavexRemoveAdPopupPresenter> OpenRemoveAds() {
    auto popup = Finish(Manager().OpenScreen<TavexRemoveAdPopupPresenter>());
    loop.RunFor(1);
    return popup;
  }
  std::shared_ptr<TavexStartPackScreenPresenter> OpenStarterPack() {
    auto model = std::make_shared<TavexStaterPackModel>();
    // The callback writes into the fixture, so a test can tell a completed purchase from one
    // merely asked for, and would see a second completion as a second entry.
    model->OnComplete = [this](const std::string& id) { completed.push_back(id); };
    auto screen = Finish(Manager().OpenScreen<TavexStartPackScreenPresenter>(model));
    loop.RunFor(1);
    return screen;
  }
  // The texts of the reward list's cells, top first.
  std::vector<std::string> Rewards(TavexStartPackScreenPresenter& screen) {
    std::vector<std::string> texts;
    // Reads the text from the live cells, so this covers the whole way from the pack's record
    // through the item presenter to the view.
    for (const auto& cell : screen.View()->adapter->GetPresenters()) {
      texts.push_back(cell->View()->txtValue->GetText());
    }
    return texts;
  }

  std::vector<std::string> completed;
  // Constructed with the fixture, before a test calls Start(), so error lines from start-up count
  // as well.
  platform::ConsoleCapture console;
};

TEST_F(PurchaseScreensTest, RemoveAdsShowsTheStorePriceOrItsOwnAndAFailedPurchaseLeavesItOpen) {
  Start();
  auto popup = OpenRemoveAds();
  ASSERT_TRUE(IsOpen(popup));
  EXPECT_EQ(popup->View()->priceText->GetText(), "0.99$");  // the store knows no price
  Press(*popup->View()->btnClose);
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(popup));

  store->prices["noads"] = "$2.49";
  // The store now refuses, yet still records the attempt: the id appears in bought while ads stay
  // and the popup remains open.
  store->failing = true;
  popup = OpenRemoveAds();
  EXPECT_EQ(popup->View()->priceText->GetText(), "$2.49");
  Press(*popup->View()->btnRemoveAds);
  EXPECT_EQ(store->bought, std::vector<std::string>{"noads"});
  EXPECT_FALSE(Ads().IsRemovedAds());
  loop.RunFor(1);
  EXPECT_TRUE(IsOpen(popup));
}

TEST_F(PurchaseScreensTest, ABoughtRemovalRemovesAdsOnceClosesAndHidesTheBar) {
  Start();
  auto& bar = Place("TavexRemoveAdsBottomBar");
  platform::GameObject& content = bar.GetTransform().Find("Content")->GetGameObject();
  EXPECT_FALSE(content.ActiveSelf());  // hidden when enabled
  // The bar starts hidden and learns of the banner only through this signal.
  Bus().Fire(metagame::TavexOnUpdateBannerStateSignal(true));
  EXPECT_TRUE(content.ActiveSelf());
  Press(*bar.GetComponent<TavexRemoveAdsBottomBarView>()
             ->GetComponentInChildren<platform::ui::Button>());
  loop.RunFor(1);
  // This must be an ASSERT: the static cast below does not check the type, so going on with
  // another screen would be undefined behaviour.
  ASSERT_EQ(Current(), "TavexRemoveAdPopupPresenter");
  auto popup = std::static_pointer_cast<TavexRemoveAdPopupPresenter>(
      Manager().CurrentActiveScreen().Value());

  // The purchase is answered within the press, before the loop runs again. By the second press the
  // pending flag is already down, and it is the screen status, no longer Opened, that stops it.
  Press(*popup->View()->btnRemoveAds);
  Press(*popup->View()->btnRemoveAds);  // closing: buys nothing more
  EXPECT_EQ(store->bought, std::vector<std::string>{"noads"});
  EXPECT_TRUE(Ads().IsRemovedAds());
  EXPECT_FALSE(content.ActiveSelf());
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(popup));
}

TEST_F(PurchaseScreensTest, TheBarFollowsTheBannerFromItsNextSignalAndForgetsTheBusWhenDestroyed) {
  Start();
  auto& bar = Place("TavexRemoveAdsBottomBar");
  platform::GameObject& content = bar.GetTransform().Find("Content")->GetGameObject();
  Bus().Fire(metagame::TavexOnUpdateBannerStateSignal(true));
  bar.SetActive(false);
  bar.SetActive(true);  // enabled while the banner shows: hidden until the next signal
  EXPECT_FALSE(content.ActiveSelf());
  Bus().Fire(metagame::TavexOnUpdateBannerStateSignal(true));
  EXPECT_TRUE(content.ActiveSelf());
  Bus().Fire(metagame::TavexOnUpdateBannerStateSignal(false));
  EXPECT_FALSE(content.ActiveSelf());

  // There is nothing to assert after this: the test passes if firing both signals reaches no
  // handler of the destroyed bar. Step() lets the destruction go through first.
  platform::Destroy(&bar);
  Step();
  Bus().Fire(metagame::TavexOnUpdateBannerStateSignal(true));
  Bus().Fire<metagame::OnRemoveAdsSucceedSignal>();
}

TEST_F(PurchaseScreensTest, TheStarterPackOffersThePackWithTheRemovalWhileAdsShowAndGrantsItOnce) {
  Start();
  auto screen = OpenStarterPack();
  ASSERT_TRUE(IsOpen(screen));
  TavexStaterPackScreenView& view = *screen->View();
  // "noads" and "single" have one reward, "starter" lacks the removal, "ios_noads" is not sold
  // here.
  EXPECT_EQ(screen->IapPack(), "starter_noads");
  // The store has no price for this pack, so the text is the fixed prefix followed by the pack's
  // default price.
  EXPECT_EQ(view.txtPrice->GetText(), "Special Offer: Only $1.99");
  EXPECT_EQ(Rewards(*screen), (std::vector<std::string>{"No ads", "1000 coins"}));
  // Stops the test before the next line would dereference a null sprite.
  ASSERT_NE(view.imgGift->GetSprite(), nullptr);
  EXPECT_EQ(view.imgGift->GetSprite()->name, "Pack_Starter");
  EXPECT_FALSE(view.btnRestore->GetGameObject().ActiveSelf());

  store->failing = true;
  Press(*view.btnBuy);
  loop.RunFor(1);
  EXPECT_TRUE(IsOpen(screen));
  EXPECT_TRUE(completed.empty());

  store->failing = false;
  Press(*view.btnBuy);
  Press(*view.btnBuy);
  // Two entries for three presses: the refused attempt and the successful one. The third press
  // finds the screen closing and never reaches the store, so completion and the coins come once.
  EXPECT_EQ(store->bought, (std::vector<std::string>{"starter_noads", "starter_noads"}));
  EXPECT_EQ(completed, std::vector<std::string>{"starter_noads"});
  EXPECT_EQ(Balance(), 1000);
  EXPECT_TRUE(Ads().IsRemovedAds());
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(screen));

  // Ads are removed by now, so the choice flips to the first pack of several rewards without the
  // removal. The store price replaces the default one this time.
  store->prices["starter"] = "$0.79";
  screen = OpenStarterPack();
  EXPECT_EQ(screen->IapPack(), "starter");
  EXPECT_EQ(screen->View()->txtPrice->GetText(), "Special Offer: Only $0.79");
  EXPECT_EQ(Rewards(*screen), (std::vector<std::string>{"500 coins", "5 gems"}));
}

TEST_F(PurchaseScreensTest, OnlyAGivenAddressOpensAndTheHiddenRestoreCloses) {
  Start();
  auto screen = OpenStarterPack();
  // An empty address is skipped, so the policy address alone is expected in the list below.
  Press(*screen->View()->btnTerms);  // no terms address
  Press(*screen->View()->btnPolicy);
  EXPECT_EQ(application->OpenedUrls(),
            std::vector<std::string>{"https://bramblet.invalid/privacy"});
  // The button is inactive but keeps its listener, so the click event is invoked directly.
  screen->View()->btnRestore->OnClick().Invoke();
  EXPECT_EQ(store->restores, 1);
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(screen));
}

TEST_F(PurchaseScreensTest, WithoutAFittingPackTheScreenSaysSoAndSellsNothing) {
  // While ads show, a pack needs several rewards including the removal. Here noads has the removal
  // alone, and starter has coins and, from the row without an id, gems, so neither fits.
  packs =
      "Id,Platforms,ProductType,ImageAddress,Name,Description,DefaultPrice,RewardId,RewardValue,"
      "Repeat,RewardIcon,RewardContent,AddressableFlyingItem\n"
      "noads,Android,NonConsumable,,,,$2.99,remove_ads,1,0,,,\n"
      "starter,Android,Consumable,,,,$0.99,Coin,500,0,,,\n,,,,,,,Gem,5,0,,,\n";
  Start();
  auto screen = OpenStarterPack();
  ASSERT_TRUE(IsOpen(screen));
  EXPECT_EQ(screen->IapPack(), "");
  EXPECT_FALSE(screen->View()->btnBuy->GetGameObject().ActiveSelf());
  // Bypasses the hidden button to prove that the handler itself refuses when the pack id is empty.
  screen->View()->btnBuy->OnClick().Invoke();
  EXPECT_TRUE(store->bought.empty());
  const auto errors = console.Texts(platform::LogLevel::Error);
  // Exactly one line: the choice is made once per binding, and the refused click logs nothing.
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("No starter pack fits"), std::string::npos);
}

TEST_F(PurchaseScreensTest, EveryCollectionAndPurchaseViewOpensWithoutAnErrorLine) {
  Start();
  Finish(Manager().OpenScreen<TavexNewCollectionScreenPresenter>());
  OpenRemoveAds();
  OpenStarterPack();
  Place("TavexRemoveAdsBottomBar");
  Step(2);
  EXPECT_TRUE(console.Texts(platform::LogLevel::Error).empty());
}

}  // namespace
}  // namespace metagame_screens
