/*
 * Tests the collection screen by pressing the buttons of its tabs and cells and reading back
 * balance, item status, chosen item and visible objects. Open stores the presenter in `screen`,
 * and the grid, cell and tab helpers read it from there, so a test calls Open before any of them.
 * Cells are addressed by their place in the current category, which for hats is plain, straw,
 * crown, glasses and pack. Short loop runs after a press give the grid time to bind its cells
 * again.
 */
#include <gtest/gtest.h>

#include "metagame_screens/collection/tavex_new_collection_screen_presenter.hpp"
#include "metagame_screens/home/tavex_home_tap_to_play_screen_presenter.hpp"
#include "metagame_screens/testing/purchase_screens_test.hpp"
#include "platform/core/console.hpp"
#include "platform/ui/events/event_system.hpp"

namespace metagame_screens {
namespace {

using metagame::TavexItemData;

class CollectionScreenTest : public testing::PurchaseScreensTest {
 protected:
  CollectionScreenTest() {
    Start();
    ads->rewardedReady = true;
  }
  // Replaces `screen` with the newly opened presenter and lets a second pass for the cells to be
  // bound. Tests call it again to get a fresh binding or to come back from another screen.
  std::shared_ptr<TavexNewCollectionScreenPresenter> Open() {
    screen = Finish(Manager().OpenScreen<TavexNewCollectionScreenPresenter>());
    loop.RunFor(1);
    return screen;
  }
  ItemCollectionGridAdapter& Grid() { return *screen->View()->itemCollectionGridAdapter; }
  // The cell showing item `index` of the current category.
  ItemCollectionItemView& Cell(int index) { return *Grid().GetPresenterAtIndex(index)->View(); }
  // Reads the grid's models, not its cells, so an item scrolled out of view is listed too.
  std::vector<std::string> ShownIds() {
    std::vector<std::string> ids;
    auto& models = Grid().Models();
    for (int i = 0; i < models.Count(); ++i) ids.push_back(models[i]->ItemData->Id);
    return ids;
  }
  // Returns a reference to the inventory's own entry, so a status read after a press shows what
  // the press changed.
  TavexItemData& Item(const std::string& id) {
    return *Resolve<metagame::TavexInventoryDataController>()->GetItemData(id);
  }
  // A category without a chosen item yields "none", which keeps the comparisons in the tests plain
  // string checks.
  std::string Chosen(const std::string& category) {
    return Resolve<metagame::TavexInventoryDataController>()
        ->GetCurrentItemSelected(category)
        .value_or("none");
  }
  // Presses the tab's unselected-state button, then waits for the grid to take over the new
  // category's items.
  void ShowCategory(int index) {
    auto& bar = *screen->View()->topButtonBarAdapter;
    Press(*bar.GetPresenterAtIndex(index)->View()->btnNormal);
    loop.RunFor(0.5);
  }
  // Reads the object's own active flag, so an object under a hidden parent still counts as shown.
  // A GameObject is asked directly, a component through the object it sits on.
  template <class T>
  static bool Shown(const platform::Ref<T>& object) {
    if constexpr (std::is_same_v<T, platform::GameObject>) {
      return object->ActiveSelf();
    } else {
      return object->GetGameObject().ActiveSelf();
    }
  }

  std::shared_ptr<TavexNewCollectionScreenPresenter> screen;
  platform::ConsoleCapture console;
};

TEST_F(CollectionScreenTest, OpensOnTheFirstCategoryWithItsUsedItemUsedAndSelected) {
  Open();
  ASSERT_TRUE(IsOpen(screen));
  auto& bar = *screen->View()->topButtonBarAdapter;
  ASSERT_EQ(bar.GetPresenters().size(), 2u);
  EXPECT_EQ(bar.GetPresenterAtIndex(1)->View()->txtTittle->GetText(), "Collars");
  EXPECT_TRUE(Shown(bar.GetPresenterAtIndex(0)->View()->btnChoose));
  EXPECT_FALSE(Shown(bar.GetPresenterAtIndex(1)->View()->btnChoose));
  EXPECT_EQ(bar.GetPresenterAtIndex(0)->View()->imgIcon->GetSprite()->name, "Icon_Hat");
  // The daily-reward hat waits for its feature.
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"hat_plain", "hat_straw", "hat_crown",
                                                  "hat_glasses", "hat_pack"}));
  ItemCollectionItemView& plain = Cell(0);
  EXPECT_TRUE(Shown(plain.objUsed));
  EXPECT_FALSE(Shown(plain.btnUse));
  EXPECT_FALSE(Shown(plain.objChoose));  // the used item shows no selection frame
  EXPECT_EQ(plain.imgIcon->GetSprite()->name, "Vector");
  ItemCollectionItemView& straw = Cell(1);
  EXPECT_TRUE(Shown(straw.btnBuyCoin));
  EXPECT_TRUE(Shown(straw.imgLockBuyCoin));  // 0 coins of 100
  EXPECT_EQ(straw.txtPrice->GetText(), "100");
  EXPECT_TRUE(Shown(straw.objNormal));
  EXPECT_TRUE(Shown(Cell(2).btnBuyAds));
  EXPECT_TRUE(Shown(Cell(3).btnBuyIap));
  ItemCollectionItemView& pack = Cell(4);
  EXPECT_TRUE(Shown(pack.btnStartPack));
  EXPECT_TRUE(Shown(pack.objStaredPack));
  EXPECT_FALSE(Shown(pack.objNormal));
  EXPECT_FALSE(Shown(pack.btnBuyCoin));
}

TEST_F(CollectionScreenTest, SoftCurrencyBuysOnlyWithEnoughCoinsAndTheItemIsThenUsed) {
  SetBalance(99);
  Open();
  // One coin short of the price of 100: the balance and the status must stay as they were, and the
  // refusal goes to the console with both numbers.
  Press(*Cell(1).btnBuyCoin);
  EXPECT_EQ(Balance(), 99);
  EXPECT_EQ(Item("hat_straw").CurrentStatus, TavexItemData::Status::Unlocked);
  bool logged = false;
  for (const auto& entry : console.Entries()) {
    logged |= entry.text.find("Not Enough Coin\nCurrent: 99, Needed: 100") != std::string::npos;
  }
  EXPECT_TRUE(logged);

  // Exactly the price is enough, and the purchase leaves a balance of 0.
  SetBalance(100);
  Open();  // the lock follows the balance at the next binding
  EXPECT_FALSE(Shown(Cell(1).imgLockBuyCoin));
  Press(*Cell(1).btnBuyCoin);
  EXPECT_EQ(Balance(), 0);
  EXPECT_EQ(Item("hat_straw").CurrentStatus, TavexItemData::Status::Owned);
  EXPECT_EQ(Chosen("Hat"), "hat_straw");
  // The inventory has changed already; the cells show it after the grid has bound them again.
  loop.RunFor(0.1);
  EXPECT_TRUE(Shown(Cell(1).objUsed));
  EXPECT_FALSE(Shown(Cell(1).btnBuyCoin));
  EXPECT_TRUE(Shown(Cell(0).btnUse));  // the plain hat, owned and no longer used

  Press(*Cell(0).btnUse);
  loop.RunFor(0.1);
  EXPECT_EQ(Chosen("Hat"), "hat_plain");
  EXPECT_TRUE(Shown(Cell(0).objUsed));
}

TEST_F(CollectionScreenTest, AnAdsItemOfPriceThreeIsOwnedAfterTheThirdCompletedAd) {
  Open();
  for (int ad = 1; ad <= 3; ++ad) {
    SCOPED_TRACE(ad);
    EXPECT_TRUE(Shown(Cell(2).btnBuyAds));
    Press(*Cell(2).btnBuyAds);
    Press(*Cell(2).btnBuyAds);  // one ad per tap that is not pending
    // Each round makes two requests, one that is skipped and one that is completed. After the
    // double press of rounds 1, 2 and 3 the total is therefore 1, 3 and 5; a second request from
    // the double press would break the count.
    EXPECT_EQ(Requests("Collection"), ad * 2 - 1);
    FinishRewardedAd(false);  // skipped: no step
    Press(*Cell(2).btnBuyAds);
    FinishRewardedAd();
    loop.RunFor(0.1);
    // The first two completed ads bring the price of three down without giving the item, so it is
    // owned in the last round and not before.
    EXPECT_EQ(Item("hat_crown").CurrentStatus == TavexItemData::Status::Owned, ad == 3);
  }
  EXPECT_EQ(Chosen("Hat"), "hat_crown");
  EXPECT_TRUE(Shown(Cell(2).objUsed));
}

TEST_F(CollectionScreenTest, APurchasedItemGoesThroughTheStoreAndAFailedOneStaysForSale) {
  Open();
  store->failing = true;
  Press(*Cell(3).btnBuyIap);
  EXPECT_EQ(Item("hat_glasses").CurrentStatus, TavexItemData::Status::Unlocked);
  store->failing = false;
  Press(*Cell(3).btnBuyIap);
  // The store records the failed attempt as well, so the id is listed twice although the item was
  // bought once.
  EXPECT_EQ(store->bought, (std::vector<std::string>{"hat_glasses", "hat_glasses"}));
  EXPECT_EQ(Item("hat_glasses").CurrentStatus, TavexItemData::Status::Owned);
  EXPECT_EQ(Chosen("Hat"), "hat_glasses");
}

TEST_F(CollectionScreenTest, TheStarterPackItemOpensTheStarterPackAndHomeTheTapToPlayHome) {
  Open();
  Press(*Cell(4).btnStartPack);
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexStartPackScreenPresenter");
  // The starter pack is now the current screen, so the collection is opened again to reach its
  // home button.
  screen = Open();
  Press(*screen->View()->btnHome);
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeTapToPlayScreenPresenter");
}

TEST_F(CollectionScreenTest, SelectingMovesTheFrameAndUsingAnItemNotOwnedChangesNothing) {
  Open();
  Press(*Cell(2).btnSelect);
  loop.RunFor(0.1);
  EXPECT_TRUE(Shown(Cell(2).objChoose));
  EXPECT_TRUE(Shown(Cell(0).objNormal));
  // The used mark stays on the plain hat: selecting an item does not equip it.
  EXPECT_TRUE(Shown(Cell(0).objUsed));

  // An item that is not owned shows no use button, so the model's callback is called directly to
  // test the handler's own check.
  const auto crown = screen->ItemModels()[2];
  ASSERT_EQ(crown->ItemData->Id, "hat_crown");
  crown->OnUseItem(crown);
  EXPECT_EQ(Chosen("Hat"), "hat_plain");
  // Index 0 is the plain hat, so the model still names it as the used item.
  EXPECT_EQ(crown->IndexItemUsed, 0);
}

TEST_F(CollectionScreenTest, ACategoryWithoutAChosenItemShowsNoneInUse) {
  Open();
  ShowCategory(1);
  EXPECT_EQ(screen->CurrentSelectedCategoryIndex(), 1);
  EXPECT_EQ(ShownIds(), (std::vector<std::string>{"collar_bow", "collar_scarf"}));
  EXPECT_TRUE(
      Shown(screen->View()->topButtonBarAdapter->GetPresenterAtIndex(1)->View()->btnChoose));
  // No collar has been chosen yet, so no cell carries the used mark, while the selection frame
  // falls on the first cell.
  for (int i = 0; i < 2; ++i) EXPECT_FALSE(Shown(Cell(i).objUsed)) << i;
  EXPECT_TRUE(Shown(Cell(0).objChoose));
}

TEST_F(CollectionScreenTest, ACompletedAdGivesFiveHundredCoinsAndASkippedOneNothing) {
  Open();
  Press(*screen->View()->btnAddMoreCoin);
  FinishRewardedAd(false);
  EXPECT_EQ(Balance(), 0);
  // The second press also shows that a skipped ad does not leave the button blocked.
  Press(*screen->View()->btnAddMoreCoin);
  FinishRewardedAd();
  loop.RunFor(2);
  EXPECT_EQ(Balance(), 500);
}

TEST_F(CollectionScreenTest, TheRandomDrawLocksInputForItsLengthAndStepsTheWinner) {
  // The screen locks input by disabling the event system, so the test supplies one whose flag it
  // can watch.
  auto& events = engine.CreateGameObject("EventSystem").AddComponent<platform::ui::EventSystem>();
  SetBalance(50);
  Open();
  ShowCategory(1);
  ASSERT_TRUE(Shown(screen->View()->btnUnlockRandom));  // bow and scarf can be had
  // Buying the bow leaves the scarf as the sole candidate, which makes the winner and the length
  // of the draw predictable.
  Press(*Cell(0).btnBuyCoin);
  loop.RunFor(0.1);
  ASSERT_EQ(Item("collar_bow").CurrentStatus, TavexItemData::Status::Owned);

  Press(*screen->View()->btnUnlockRandom);
  FinishRewardedAd();
  // The lock is on as soon as the ad has finished, before the loop runs again.
  EXPECT_FALSE(events.Enabled());
  loop.RunFor(0.2);
  EXPECT_FALSE(events.Enabled());
  loop.RunFor(0.3);  // a draw over one candidate lasts 0.3 s
  EXPECT_TRUE(events.Enabled());
  EXPECT_EQ(Item("collar_scarf").CurrentStatus, TavexItemData::Status::Owned);
  EXPECT_EQ(Chosen("Collar"), "collar_scarf");
  loop.RunFor(0.1);
  EXPECT_FALSE(Shown(screen->View()->btnUnlockRandom));  // nothing left to draw
}

TEST_F(CollectionScreenTest, ADrawOverSeveralLastsThreeSecondsAndClosingEndsItWithoutAWinner) {
  auto& events = engine.CreateGameObject("EventSystem").AddComponent<platform::ui::EventSystem>();
  Open();
  Press(*screen->View()->btnUnlockRandom);
  FinishRewardedAd();
  loop.RunFor(2.5);
  EXPECT_FALSE(events.Enabled());
  // Brings the total to 3.5 s, past the three seconds of the draw; the check at 2.5 s was still
  // inside it.
  loop.RunFor(1);
  EXPECT_TRUE(events.Enabled());
  // The winner is random, so the loop counts how many items moved and expects one. The crown costs
  // three ads and a draw is worth a single step, so a win there shows as 2 ads remaining, not as
  // ownership. The std::string makes the id comparison go by text and not by pointer.
  int stepped = 0;
  for (const char* id : {"hat_straw", "hat_crown", "hat_glasses", "hat_pack"}) {
    const TavexItemData& item = Item(id);
    stepped += item.CurrentStatus == TavexItemData::Status::Owned ||
               (id == std::string("hat_crown") && item.RemainingAdsProgress == 2);
  }
  EXPECT_EQ(stepped, 1);

  Press(*screen->View()->btnUnlockRandom);
  FinishRewardedAd();
  EXPECT_FALSE(events.Enabled());
  // Closed while input is locked. Four seconds outlast a full draw, so the lock has to be gone by
  // then.
  screen->CloseView();
  loop.RunFor(4);
  EXPECT_TRUE(events.Enabled());
  EXPECT_FALSE(IsOpen(screen));
}

// The cell's buttons and frames for a status, an unlock type and the indexes (coins: 0).
TEST_F(CollectionScreenTest, ACellShowsTheButtonsAndFramesOfItsStateAndUnlockType) {
  Open();
  ItemCollectionItemView& view = Cell(0);
  struct Case {
    TavexItemData::Status status;
    metagame::UnlockType unlock;
    // Compared with the model's ItemIndex, which stays at its default 0 here: 0 means this very
    // item is used, 1 another one and -1 none. The same goes for `selected`.
    int used;
    int selected;
    // The names of the visible parts, in the order of the `add` calls below and separated by
    // single spaces.
    std::string shown;
  };
  using S = TavexItemData::Status;
  using U = metagame::UnlockType;
  // "lock" is in each row because the balance of 0 is below the price of 100, whatever the unlock
  // type. An owned item shows either its used mark or the use button, never both, and a locked one
  // cannot even be selected. The last row combines two unlock types, which matches no single
  // button, so no way to buy is offered.
  const Case cases[] = {
      {S::Owned, U::SoftCurrency, 0, 0, "select used lock"},
      {S::Owned, U::SoftCurrency, 1, 1, "use select normal lock"},
      {S::Owned, U::SoftCurrency, 1, 0, "use select choose lock"},
      {S::Locked, U::SoftCurrency, 1, 1, "normal lock"},
      {S::Locked, U::Ads, 1, 1, "normal lock"},
      {S::Unlocked, U::SoftCurrency, 1, -1, "coin select normal lock"},
      {S::Unlocked, U::Ads, 1, 1, "select ads normal lock"},
      {S::Unlocked, U::IAP, -1, 0, "select iap choose lock"},
      {S::Unlocked, U::DailyReward, 1, 1, "select daily normal lock"},
      {S::Unlocked, U::LuckySpin, 1, 1, "select spin normal lock"},
      {S::Unlocked, U::StartedPack, 1, 0, "select pack choosePack starterPack lock"},
      {S::Unlocked, U::StartedPack, 1, 1, "select pack starterPack lock"},
      {S::Owned, U::StartedPack, 0, 0, "select used lock"},
      {S::Unlocked, U::SoftCurrency | U::Ads, 1, 1, "select normal lock"},
  };
  for (const Case& c : cases) {
    // The item is copied so the inventory's entry stays untouched. The copy still points at the
    // shared shop row, so that row is copied too before its unlock type is changed.
    auto item = std::make_shared<TavexItemData>(Item("hat_straw"));
    auto shop = *item->ShopBlueprintRecord;
    shop.UnlockType = c.unlock;
    item->ShopBlueprintRecord = &shop;
    item->CurrentStatus = c.status;
    auto model = std::make_shared<ItemCollectionItemModel>();
    model->ItemData = item;
    model->IndexItemUsed = c.used;
    model->IndexItemSelected = c.selected;
    // The same view serves all the cases, so the helper must also hide what the case before it had
    // shown.
    Resolve<TavexCollectionItemViewHelper>()->SetButtonStatusAndBorderStatus(model, view);
    std::string shown;
    const auto add = [&shown](bool on, const char* name) {
      if (!on) return;
      if (!shown.empty()) shown += ' ';
      shown += name;
    };
    add(Shown(view.btnUse), "use");
    add(Shown(view.btnBuyCoin), "coin");
    add(Shown(view.btnSelect), "select");
    add(Shown(view.btnBuyAds), "ads");
    add(Shown(view.btnBuyIap), "iap");
    add(Shown(view.btnDailyReward), "daily");
    add(Shown(view.btnLuckySpin), "spin");
    add(Shown(view.btnStartPack), "pack");
    add(Shown(view.objUsed), "used");
    add(Shown(view.objChoose), "choose");
    add(Shown(view.objChooseStaredPack), "choosePack");
    add(Shown(view.objNormal), "normal");
    add(Shown(view.objStaredPack), "starterPack");
    add(Shown(view.imgLockBuyCoin), "lock");
    EXPECT_EQ(shown, c.shown) << static_cast<int>(c.status) << " " << static_cast<int>(c.unlock)
                              << " used " << c.used << " selected " << c.selected;
  }
}

TEST_F(CollectionScreenTest, TheTapToPlayHomesShopOpensTheCollection) {
  auto home = Finish(Manager().OpenScreen<TavexHomeTapToPlayScreenPresenter>());
  // Lets the home screen finish opening before its shop button is pressed.
  loop.RunFor(1);
  Press(*home->View()->ShopButton);
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexNewCollectionScreenPresenter");
}

}  // namespace
}  // namespace metagame_screens
