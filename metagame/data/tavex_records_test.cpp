/*
 * Checks the defaults, the stored format and the item ordering of the player records. The storage
 * tests send a record through Serialize and Parse and compare what comes back; the item tests call
 * the constructor and the comparer directly. The literal JSON guards saves already on a device: a
 * renamed, reordered or renumbered member shows up here.
 */
#include "metagame/data/tavex_records.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/local_data_type.hpp"
#include "platform/core/json.hpp"

namespace metagame {
namespace {

using framework::LocalDataType;

// Writes the record to JSON and reads a fresh instance back, so a member left out of its REFLECT
// list returns with its default.
template <class T>
std::shared_ptr<T> RoundTrip(const T& record) {
  const LocalDataType& type = LocalDataType::Of<T>();
  // The cast is sound because the descriptor that parses is the one made for T.
  return std::static_pointer_cast<T>(type.Parse(type.Serialize(record)));
}

TEST(TavexRecords, ANewPlayerHasTheConstructorsDefaults) {
  EXPECT_EQ(TavexUserLevelData().CurrentLevel, 1);
  EXPECT_EQ(TavexUserLevelData().UnlockedFeature, UnlockType::Default);
  // The number is pinned because it is what gets stored; changing the enum would alter the meaning
  // of existing saves.
  EXPECT_EQ(static_cast<int>(UnlockType::Default), 318);
  EXPECT_TRUE(TavexUserLevelData().LevelToLevelData.empty());
  EXPECT_TRUE(TavexInventoryData().IDToCurrencyData.empty());
  EXPECT_TRUE(TavexUserSettingData().IsVibrationEnable);
  EXPECT_TRUE(TavexUserSettingData().IsFlashLightEnable);
  EXPECT_TRUE(TavexCommonData().IsFirstTimeOpenGame);
  EXPECT_EQ(TavexGameSessionData().OpenTime, 0);
  // The minimum date marks a day that was never rewarded.
  EXPECT_EQ(TavexDailyRewardData().LastRewardedDate, platform::DateTime::MinValue());
  EXPECT_EQ(TavexFTUEData().CurrentStep, "");
}

TEST(TavexRecords, StoreTheirMembersUnderTheirOwnNamesWithIntKeyedAndNestedMaps) {
  TavexUserLevelData levels;
  levels.CurrentLevel = 4;
  // The constructor takes loses before wins, so 0, 2, 0 means no losses, two wins and no stars.
  levels.LevelToLevelData[3] = std::make_shared<LevelData>(3, LevelData::Status::Passed, 0, 2, 0);
  const std::string json = LocalDataType::Of<TavexUserLevelData>().Serialize(levels);
  // Members appear in REFLECT order, the int key 3 becomes the string "3", and enums are written
  // as numbers, Passed as 1.
  EXPECT_EQ(
      json,
      R"({"UnlockedFeature":318,"CurrentLevel":4,"LevelToLevelData":{"3":{"Level":3,)"
      R"("LevelStatus":1,"StarCount":0,"LoseCount":0,"WinCount":2}},"LastUnlockRewardLevel":0})");
  const auto read = RoundTrip(levels);
  EXPECT_EQ(read->LevelToLevelData.at(3)->WinCount, 2);

  TavexRewardData rewards;
  auto item = std::make_shared<TavexRewardItemData>(10, 1, "FlyingCoin");
  // Set by hand, since only the controller stamps an entry; a date with a time part shows that
  // hours, minutes and seconds survive.
  item->LastTimeReceive = platform::DateTime(2026, 3, 4, 5, 6, 7);
  rewards.PackIdToIdToRewardData["starter"].insert_or_assign("Coin", item);
  const auto readRewards = RoundTrip(rewards);
  const auto& stored = readRewards->PackIdToIdToRewardData.at("starter").at("Coin");
  EXPECT_EQ(stored->RewardValue, 10);
  EXPECT_EQ(stored->AddressableFlyingItem, "FlyingCoin");
  EXPECT_EQ(stored->LastTimeReceive, item->LastTimeReceive);

  TavexDailyRewardData daily;
  daily.RewardStatus = {RewardStatus::Claimed, RewardStatus::Unlocked};
  daily.FirstTimeOpenedDate = platform::DateTime(2026, 1, 2, 3, 4, 5);
  const auto readDaily = RoundTrip(daily);
  EXPECT_EQ(readDaily->RewardStatus, daily.RewardStatus);
  // A date never set must come back as the minimum, not as some other value.
  EXPECT_EQ(readDaily->LastRewardedDate, platform::DateTime::MinValue());
  EXPECT_EQ(readDaily->FirstTimeOpenedDate, daily.FirstTimeOpenedDate);
}

TEST(TavexRecords, TheTableRowsOfAnItemAreNeverStored) {
  // A local row is enough, as the item keeps only a pointer to it and both end with the test.
  TavexItemRecord row{"hat", "Hat", "", "hat", "Hats", false};
  TavexInventoryData inventory;
  inventory.IDToItemData["hat"] =
      std::make_shared<TavexItemData>("hat", nullptr, &row, TavexItemData::Status::Unlocked);
  const std::string json = LocalDataType::Of<TavexInventoryData>().Serialize(inventory);
  // The shared suffix of both pointer members' names covers the shop row and the item row with one
  // search.
  EXPECT_EQ(json.find("BlueprintRecord"), std::string::npos);
  const auto read = RoundTrip(inventory);
  EXPECT_EQ(read->IDToItemData.at("hat")->CurrentStatus, TavexItemData::Status::Unlocked);
  // The row was set before saving, so null here shows that the pointer was not carried over.
  EXPECT_EQ(read->IDToItemData.at("hat")->ItemBlueprintRecord, nullptr);
}

TEST(TavexItemData, StartsItsAdsProgressAtThePriceOfAnAdsUnlock) {
  // Ads is combined with a second flag to show that one shared flag is enough; the coin row has
  // the same Price, so only the unlock type makes the difference.
  const TavexShopRecord ads{"hat", UnlockType::Ads | UnlockType::IAP, "Coin", 3};
  const TavexShopRecord coins{"hat", UnlockType::SoftCurrency, "Coin", 3};
  EXPECT_EQ(TavexItemData("hat", &ads, nullptr, TavexItemData::Status::Locked).RemainingAdsProgress,
            3);
  EXPECT_EQ(
      TavexItemData("hat", &coins, nullptr, TavexItemData::Status::Locked).RemainingAdsProgress, 0);
  EXPECT_EQ(
      TavexItemData("hat", nullptr, nullptr, TavexItemData::Status::Locked).RemainingAdsProgress,
      0);
}

// Covers each level of the comparison and the null item in one sort.
TEST(TavexItemData, DefaultComparerOrdersByStatusThenAdsThenOrdinalId) {
  using Status = TavexItemData::Status;
  auto make = [](std::string id, Status status, int ads) {
    auto item = std::make_shared<TavexItemData>(std::move(id), nullptr, nullptr, status);
    item->RemainingAdsProgress = ads;
    return item;
  };
  // The two Locked items have ids and ads in opposite order: "m" with 1 ad must precede "a" with
  // 2, so ads outrank the id.
  std::vector<std::shared_ptr<TavexItemData>> items{
      make("z", Status::Unlocked, 0), make("a", Status::Locked, 2), make("m", Status::Locked, 1),
      make("a", Status::Owned, 0),    make("B", Status::Owned, 0),  nullptr};
  std::ranges::sort(items, TavexItemData::DefaultComparerInstance);
  ASSERT_EQ(items.front(), nullptr);
  std::vector<std::string> order;
  // Starts at 1 to step over the null item, which has no id to read.
  for (std::size_t i = 1; i < items.size(); ++i) order.push_back(items[i]->Id);
  // "B" precedes "a" because ordinal order puts capitals before small letters.
  EXPECT_EQ(order, (std::vector<std::string>{"B", "a", "z", "m", "a"}));
  EXPECT_FALSE(TavexItemData::DefaultComparerInstance(items[1], items[1]));
}

}  // namespace
}  // namespace metagame
