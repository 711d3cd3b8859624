/*
 * Exercises the inventory controller inside a MetaCoreScope, which supplies the tables, the signal
 * bus and the flight and audio doubles. The fixture writes three currency signals into one text
 * log, so tests can compare their order as well as their contents. Currency tests run without
 * loading the tables through the scope, while most item tests call TablesLoaded first to trigger
 * the reconciling. Stored records are imitated either by writing into the data object or by
 * filling the preferences and loading user data.
 */
#include "metagame/controllers/tavex_inventory_data_controller.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/signals/on_finish_currency_animation_signal.hpp"
#include "metagame/signals/on_not_enough_currency_signal.hpp"
#include "metagame/signals/on_update_currency_signal.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "services/testing/signal_scope.hpp"

namespace metagame {
namespace {

using Status = TavexItemData::Status;

// Tests start with the controller initialized and the log empty of their own actions. The table
// set is a constructor parameter, so a derived fixture can supply another one.
class InventoryTest : public ::testing::Test {
 protected:
  explicit InventoryTest(const testing::MetaTables& tables = {}) : world(tables) {
    inventory = world.Get<TavexInventoryDataController>();
    world.Initialize();
    services::testing::Record<OnUpdateCurrencySignal>(
        *world.bus, log, [](const OnUpdateCurrencySignal& s) {
          return "update " + s.Id + " " + std::to_string(s.Amount) + " " +
                 std::to_string(s.FinalValue);
        });
    services::testing::Record<OnFinishCurrencyAnimationSignal>(
        *world.bus, log, [](const OnFinishCurrencyAnimationSignal& s) {
          return "finish " + s.Id + " " + std::to_string(s.Amount) + " " +
                 std::to_string(s.FinalValue);
        });
    services::testing::Record<OnNotEnoughCurrencySignal>(
        *world.bus, log, [](const OnNotEnoughCurrencySignal& s) { return "not enough " + s.Id; });
  }

  // Calls GetAllItems without filter or comparer, so the ids come in storage order, and entries
  // without an item row are missing.
  std::vector<std::string> ItemIds() {
    std::vector<std::string> ids;
    for (const auto& item : inventory->GetAllItems()) ids.push_back(item->Id);
    return ids;
  }

  testing::MetaCoreScope world;
  std::shared_ptr<TavexInventoryDataController> inventory;
  std::vector<std::string> log;
};

TEST_F(InventoryTest, ABalanceFloorsAtZeroAndCapsAtItsMaximum) {
  struct Case {
    int start, add;
    bool accepted;
    int balance;
    std::vector<std::string> signals;
  };
  // Coin has a cap of 1000. The rows cover a refused spend, a spend down to exactly 0, a grant cut
  // from 50 to 10, and a sum too large for an int. A refusal logs one line; an accepted change
  // logs update and then finish.
  const Case cases[] = {
      {100, -150, false, 100, {"not enough Coin"}},
      {100, -100, true, 0, {"update Coin -100 0", "finish Coin -100 0"}},
      {990, 50, true, 1000, {"update Coin 10 1000", "finish Coin 10 1000"}},
      {10, 2'147'483'647, true, 1000, {"update Coin 990 1000", "finish Coin 990 1000"}},
  };
  for (const Case& c : cases) {
    // Set directly on the entry, so preparing a case fires no signal.
    inventory->GetCurrencyData()->Value = c.start;
    log.clear();
    auto add = inventory->AddCurrency(c.add);
    // Without a start rect there is nothing to wait for, so the task is already complete when the
    // call returns.
    ASSERT_TRUE(add.IsCompleted());
    EXPECT_EQ(add.Result(), c.accepted) << c.start << " + " << c.add;
    EXPECT_EQ(inventory->GetCurrencyValue(), c.balance) << c.start << " + " << c.add;
    EXPECT_EQ(log, c.signals) << c.start << " + " << c.add;
  }
}

TEST_F(InventoryTest, ANewCurrencyEntryTakesItsRowsMaximumOnce) {
  EXPECT_EQ(inventory->GetCurrencyValue("Gem"), 0);
  EXPECT_EQ(inventory->GetCurrencyData("Gem")->MaxValue, 50);
  inventory->GetCurrencyData("Gem")->MaxValue = 70;  // a stored cap is kept as it is
  // 60 lies above the row's maximum of 50 and below the stored 70, so only the stored cap lets the
  // full amount in.
  inventory->AddCurrency(60, "Gem").Result();
  EXPECT_EQ(inventory->GetCurrencyValue("Gem"), 60);
  EXPECT_THROW(inventory->GetCurrencyValue("Ruby"), tables::InvalidDataException);
  // The failed read must not leave an entry behind, or the next read would find it and return a
  // balance.
  EXPECT_FALSE(world.Get<TavexInventoryData>()->IDToCurrencyData.contains("Ruby"));
}

TEST_F(InventoryTest, AGrantWithAStartPointFliesToTheCounterBeforeItFinishes) {
  platform::RectTransform& start = world.Rect("Start");
  // Gives the flight double a counter for Coin; without one the controller would skip both flight
  // and sound.
  world.flight->icon = &world.Rect("CoinIcon");
  world.flight->counters = {"Coin"};
  auto add = inventory->AddCurrency(25, "Coin", &start, "coin_claim");
  // The flight is still in the air here: balance, update signal and sound come before the wait,
  // and the finish line is absent from the log.
  EXPECT_EQ(inventory->GetCurrencyValue(), 25);
  EXPECT_EQ(log, (std::vector<std::string>{"update Coin 25 25"}));
  EXPECT_EQ(world.flight->flown, (std::vector<std::string>{"FlyingCoin"}));
  EXPECT_EQ(world.audio->played, (std::vector<std::string>{"coin_claim"}));
  EXPECT_FALSE(add.IsCompleted());
  // Ends the flight, which lets the suspended coroutine fire its finish signal and return true.
  world.flight->Land();
  ASSERT_TRUE(add.IsCompleted());
  EXPECT_TRUE(add.Result());
  EXPECT_EQ(log.back(), "finish Coin 25 25");
}

TEST_F(InventoryTest, WithoutACounterOnScreenNothingFliesAndTheChangeStillFinishes) {
  platform::RectTransform& start = world.Rect("Start");
  // A start point and a sound key are given, but no counter is set up, so the sound stays silent
  // as well and the task completes at once.
  auto add = inventory->AddCurrency(5, "Coin", &start, "coin_claim");
  ASSERT_TRUE(add.IsCompleted());
  EXPECT_TRUE(world.flight->flown.empty());
  EXPECT_TRUE(world.audio->played.empty());
  EXPECT_EQ(log, (std::vector<std::string>{"update Coin 5 5", "finish Coin 5 5"}));
}

TEST_F(InventoryTest, TheTablesMakeTheMissingEntriesAndChooseEachCategorysDefault) {
  world.TablesLoaded();
  // No entries were stored, so they are made in the order of the item table.
  EXPECT_EQ(ItemIds(), (std::vector<std::string>{"hat_red", "hat_blue", "bow"}));
  // A default item is owned even with a shop row; an Ads unlock starts at its price.
  EXPECT_EQ(inventory->GetItemData("hat_red")->CurrentStatus, Status::Owned);
  EXPECT_EQ(inventory->GetItemData("hat_blue")->CurrentStatus, Status::Unlocked);
  EXPECT_EQ(inventory->GetItemData("hat_blue")->RemainingAdsProgress, 3);
  EXPECT_EQ(inventory->GetItemData("bow")->CurrentStatus, Status::Locked);
  EXPECT_EQ(inventory->GetItemData("bow")->ShopBlueprintRecord, nullptr);
  EXPECT_EQ(inventory->GetCurrentItemSelected("Hat"), "hat_red");
  EXPECT_EQ(inventory->GetCurrentItemSelected("Bow"), std::nullopt);
  // at() also proves that the category is present: Bow has an item but no default, so its list is
  // empty and no choice is made.
  EXPECT_EQ(inventory->GetDefaultItemWithCategory().at("Bow").size(), 0u);
}

TEST_F(InventoryTest, StoredEntriesKeepTheirStatusAndUnknownOnesAreDropped) {
  auto& data = *world.Get<TavexInventoryData>();
  // Null rows imitate an entry restored from storage, which has a status but no link to the tables
  // yet.
  data.IDToItemData["hat_blue"] =
      std::make_shared<TavexItemData>("hat_blue", nullptr, nullptr, Status::Owned);
  data.IDToItemData["gone"] =
      std::make_shared<TavexItemData>("gone", nullptr, nullptr, Status::Owned);
  // The choice points at an item that has no row, so reconciling has to fall back to the default
  // hat.
  data.CategoryToChosenItem["Hat"] = "gone";
  world.TablesLoaded();
  EXPECT_FALSE(inventory->HasItem("gone"));
  EXPECT_EQ(inventory->GetItemData("hat_blue")->CurrentStatus, Status::Owned);
  EXPECT_NE(inventory->GetItemData("hat_blue")->ItemBlueprintRecord, nullptr);
  EXPECT_EQ(inventory->GetCurrentItemSelected("Hat"), "hat_red");
}

TEST_F(InventoryTest, RecordsLoadedAfterTheTablesAreReconciledToo) {
  world.TablesLoaded();
  TavexInventoryData stored;
  stored.IDToItemData["hat_blue"] =
      std::make_shared<TavexItemData>("hat_blue", nullptr, nullptr, Status::Owned);
  // Puts a serialized record where the store looks for it, so LoadUserData replaces the entries
  // that the tables have just made.
  world.prefs->SetString("LD-TavexInventoryData",
                         framework::LocalDataType::Of<TavexInventoryData>().Serialize(stored));
  world.LoadUserData();
  // The stored entry comes first; hat_red and bow are then added in table order. The stored record
  // holds no choice, so the default is chosen again.
  EXPECT_EQ(ItemIds(), (std::vector<std::string>{"hat_blue", "hat_red", "bow"}));
  EXPECT_EQ(inventory->GetItemData("hat_blue")->CurrentStatus, Status::Owned);
  EXPECT_EQ(inventory->GetCurrentItemSelected("Hat"), "hat_red");
}

TEST_F(InventoryTest, ListsItemsByCategoryUnlockAndStatusInTheOrderAsked) {
  world.TablesLoaded();
  auto ids = [](const std::vector<TavexInventoryDataController::ItemPtr>& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(item->Id);
    return out;
  };
  EXPECT_EQ(ids(inventory->GetAllItems("Hat")), (std::vector<std::string>{"hat_red", "hat_blue"}));
  // hat_blue shares the Ads flag, which is enough without Gift. bow has no shop row and can never
  // match a specific unlock type.
  EXPECT_EQ(ids(inventory->GetAllItems(std::nullopt, UnlockType::Ads | UnlockType::Gift)),
            (std::vector<std::string>{"hat_blue"}));
  // Any listed status is accepted, and without a comparer the order of the list of statuses has no
  // influence on the result.
  EXPECT_EQ(ids(inventory->GetAllItems(std::nullopt, UnlockType::All, nullptr,
                                       {Status::Locked, Status::Unlocked})),
            (std::vector<std::string>{"hat_blue", "bow"}));
  EXPECT_EQ(ids(inventory->GetAllItems(std::nullopt, UnlockType::All,
                                       TavexItemData::DefaultComparerInstance)),
            (std::vector<std::string>{"hat_red", "hat_blue", "bow"}));
}

TEST_F(InventoryTest, SelectingAnOwnedItemMakesItTheChoiceOfItsCategory) {
  world.TablesLoaded();
  const auto blue = inventory->GetItemData("hat_blue");
  inventory->SetOwnedItemData(blue, true);
  EXPECT_EQ(blue->CurrentStatus, Status::Owned);
  EXPECT_EQ(inventory->GetCurrentItemSelected("Hat"), "hat_blue");
  // A second object under an id already in use: AddItemData must swap the pointer, so the test
  // compares identity, not contents.
  auto replacement = std::make_shared<TavexItemData>("bow", nullptr, nullptr, Status::Owned);
  inventory->AddItemData(replacement);
  TavexInventoryDataController::ItemPtr found;
  ASSERT_TRUE(inventory->TryGetItemData("bow", found));
  EXPECT_EQ(found, replacement);
}

TEST_F(InventoryTest, AGenericRewardGrantsACurrencyOrAnItemAndRefusesAnythingElse) {
  inventory->AddGenericReward("Coin", 30).Result();
  EXPECT_EQ(inventory->GetCurrencyValue(), 30);
  // Before the tables reconciled: the entry is made, so the reward is not lost.
  inventory->AddGenericReward("bow", 1).Result();
  // GetItemData would make a missing entry as Locked, so Owned shows that the reward itself had
  // stored it.
  EXPECT_EQ(inventory->GetItemData("bow")->CurrentStatus, Status::Owned);
  // The call itself does not throw; the task holds the exception until Result is called inside the
  // try block.
  auto unknown = inventory->AddGenericReward("remove_ads", 1);
  try {
    unknown.Result();
    FAIL();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Need to implemented!!!");
  }
}

}  // namespace
}  // namespace metagame
