/*
 * Drives the tabbed collection screen through button presses on small in-memory item and shop
 * tables, then checks the grid, the item statuses and the coin balance. The fixture's constructor
 * fills the tables, so a test that needs other rows changes them before it calls Start. Open then
 * brings up the screen, and StatusOf reads a status from the inventory controller instead of from
 * the cell. The tests cover the two tabs, buying with and without enough coins, and a shop row
 * that has no item row.
 */
#include <gtest/gtest.h>

#include "metagame_screens/collection/tabbed/tavex_collection_screen_presenter.hpp"
#include "metagame_screens/testing/purchase_screens_test.hpp"

namespace metagame_screens::tabbed {
namespace {

using metagame::TavexItemData;

class TabbedCollectionTest : public testing::PurchaseScreensTest {
 protected:
  TabbedCollectionTest() {
    // hat_plain is the first item row but the second shop row, and its category is Hat, which lets
    // a test tell a shop position from a list position.
    tables.item =
        "Id,Name,Description,ImageAddress,Category,IsDefaultItem\n"
        "hat_plain,Plain hat,,Vector,Hat,true\nball,Ball,,ItemBow,Item,false\n"
        "kite,Kite,,ItemScarf,Item,false\nyoyo,Yoyo,,ItemHat,Item,false\n";
    tables.shop =
        "Id,UnlockType,CurrencyID,Price\nball,SoftCurrency,Coin,30\nhat_plain,SoftCurrency,Coin,0\n"
        "kite,Ads,Coin,2\nyoyo,SoftCurrency,Coin,80\n";
  }
  std::shared_ptr<TavexCollectionScreenPresenter> Open() {
    auto screen = Finish(Manager().OpenScreen<TavexCollectionScreenPresenter>());
    loop.RunFor(1);
    return screen;
  }
  TavexItemData::Status StatusOf(const std::string& id) {
    return Resolve<metagame::TavexInventoryDataController>()->GetItemData(id)->CurrentStatus;
  }
};

TEST_F(TabbedCollectionTest, OpensOnCharactersAndTheItemsTabFillsItsGridWithTheItemRows) {
  Start();
  auto screen = Open();
  ASSERT_TRUE(IsOpen(screen));
  TavexCollectionScreenView& view = *screen->View();
  EXPECT_FALSE(view.ItemCollectionAdapter->GetGameObject().ActiveSelf());
  EXPECT_TRUE(view.CharactersButton->IsOn());
  std::vector<std::pair<std::string, int>> listed;
  for (const auto& model : screen->ItemLists()) {
    listed.emplace_back(model->TavexItemInventoryData->Id, model->Index);
  }
  // Index is the row number in the shop table: hat_plain holds row 1 and is filtered out, so kite
  // has 2 and not 1.
  EXPECT_EQ(listed,
            (std::vector<std::pair<std::string, int>>{{"ball", 0}, {"kite", 2}, {"yoyo", 3}}));

  Press(*view.ItemsButton->Button());
  // The press only starts filling the grid, so the loop must run before its cells can be read.
  loop.RunFor(0.5);
  EXPECT_TRUE(view.ItemCollectionAdapter->GetGameObject().ActiveSelf());
  EXPECT_TRUE(view.ItemsButton->IsOn());
  EXPECT_FALSE(view.CharactersButton->IsOn());
  ASSERT_EQ(view.ItemCollectionAdapter->GetPresenters().size(), 3u);
  ItemCollectionItemView& ball = *view.ItemCollectionAdapter->GetPresenterAtIndex(0)->View();
  EXPECT_EQ(ball.PriceText->GetText(), "30");
  EXPECT_TRUE(ball.UnlockedObj->ActiveSelf());
  EXPECT_FALSE(ball.OwnedObj->ActiveSelf());
  EXPECT_EQ(ball.ItemImage->GetSprite()->name, "ItemBow");

  Press(*view.CharactersButton->Button());
  EXPECT_FALSE(view.ItemCollectionAdapter->GetGameObject().ActiveSelf());
}

TEST_F(TabbedCollectionTest, BuyingChargesThePriceOnlyWhenTheCoinsCoverItAndNeverTwice) {
  Start();
  SetBalance(40);
  auto screen = Open();
  Press(*screen->View()->ItemsButton->Button());
  loop.RunFor(0.5);
  auto& grid = *screen->View()->ItemCollectionAdapter;
  Press(*grid.GetPresenterAtIndex(2)->View()->BuyItemButton);  // the yoyo costs 80
  EXPECT_EQ(StatusOf("yoyo"), TavexItemData::Status::Unlocked);
  EXPECT_EQ(Balance(), 40);
  Press(*grid.GetPresenterAtIndex(1)->View()->BuyItemButton);  // a kite is had by ads only
  EXPECT_EQ(StatusOf("kite"), TavexItemData::Status::Unlocked);

  // The first press takes 30 from 40 and leaves 10; the second finds the ball Owned and returns
  // before the charge.
  Press(*grid.GetPresenterAtIndex(0)->View()->BuyItemButton);
  Press(*grid.GetPresenterAtIndex(0)->View()->BuyItemButton);
  EXPECT_EQ(StatusOf("ball"), TavexItemData::Status::Owned);
  EXPECT_EQ(Balance(), 10);
  EXPECT_TRUE(grid.GetPresenterAtIndex(0)->View()->OwnedObj->ActiveSelf());
  EXPECT_FALSE(grid.GetPresenterAtIndex(0)->View()->UnlockedObj->ActiveSelf());

  Press(*screen->View()->HomeButton);
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");
}

TEST_F(TabbedCollectionTest, AShopRowWithoutAnItemRowIsTheMissingIdError) {
  tables.shop.append("ghost,SoftCurrency,Coin,1\n");
  Start();
  auto open = Manager().OpenScreen<TavexCollectionScreenPresenter>();
  loop.RunFor(1);
  EXPECT_FALSE(IsOpen(
      Manager().LoadedScreen(screenflow::PresenterClassOf<TavexCollectionScreenPresenter>())));
  ASSERT_TRUE(open.IsCompleted());
  // Result rethrows what opening the screen threw, so ADD_FAILURE is reached only if no exception
  // came.
  try {
    open.Result();
    ADD_FAILURE() << "opened";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Blueprint TavexItemBlueprint doesn't contain Id ghost");
  }
}

}  // namespace
}  // namespace metagame_screens::tabbed
