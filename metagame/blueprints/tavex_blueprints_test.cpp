/*
 * Checks that the meta-game's tables can be read, both from the shipped CSV files and from small
 * texts written in the tests. The first test walks the TavexBlueprints type list, so a table added
 * to that list is covered without further work. The others each load a few rows into a fresh table
 * and check one reading rule, such as nested rows, lists, flags, JSON cells or name and value
 * pairs.
 */
#include "metagame/blueprints/tavex_blueprints.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/di/reflection_extensions.hpp"
#include "platform/core/json.hpp"
#include "tables/testing/table_testing.hpp"

namespace metagame {
namespace {

// Returns the whole file as text. A file that cannot be opened gives an empty string instead of an
// error, so callers have to check for that.
std::string ContentTable(std::string_view path) {
  std::ifstream file(std::string(BRAMBLET_TESTDATA_DIR "/../content/Resources/BlueprintData/") +
                     std::string(path) + ".csv");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(TavexBlueprints, TheShippedTablesReadWithoutAnError) {
  // The body runs once for each table type. A failed ASSERT leaves only the current call of the
  // lambda, so the remaining tables are still checked.
  framework::ReflectionExtensions::ForEachType(TavexBlueprints{}, []<class T>() {
    T table;
    const std::string csv = ContentTable(T::BlueprintReader.DataPath());
    // Catches a missing or misnamed file before parsing and prints the path concerned.
    ASSERT_FALSE(csv.empty()) << T::BlueprintReader.DataPath();
    EXPECT_NO_THROW(tables::LoadCsv(table, csv)) << T::BlueprintReader.DataPath();
    EXPECT_TRUE(T::BlueprintReader.IsLoadFromResource());
    EXPECT_EQ(T::BlueprintReader.BlueprintScope(), tables::BlueprintScope::Both);
  });
  TavexCurrencyBlueprint currencies;
  tables::LoadCsv(currencies, ContentTable("TavexCurrency"));
  EXPECT_GT(currencies.GetDataById("Coin").Max, 0);
  TavexDailyRewardBlueprint days;
  tables::LoadCsv(days, ContentTable("TavexDailyReward"));
  // The row count is the cycle's length, so adding or removing a day in the shipped table must be
  // matched here.
  EXPECT_EQ(days.Count(), 7u);
}

// A row with an empty Day cell continues the day above it. The three rows therefore make two days:
// day 1 holds "Coin" and "hat", and day 2 holds "Coin" alone.
TEST(TavexBlueprints, AContinuationRowAddsARewardToTheDayAbove) {
  TavexDailyRewardBlueprint days;
  tables::LoadCsv(
      days,
      "Day,PackImage,RewardId,RewardValue,RewardImage,Position,Size,SpoilReward,"
      "ShowValue\n1,,Coin,10,,,,false,true\n,,hat,1,,1|2,,true,false\n2,,Coin,5,,,,0,1\n");
  ASSERT_EQ(days.Count(), 2u);
  const auto& rewards = days.GetDataById(1).Reward;
  ASSERT_EQ(tables::KeysOf(rewards), (std::vector<std::string>{"Coin", "hat"}));
  // "1|2" reads as the vector (1, 2), while the empty cell of "Coin" stays without a value instead
  // of becoming (0, 0).
  EXPECT_EQ(rewards.TryGetValue("hat")->Position, platform::Vector2(1, 2));
  EXPECT_EQ(rewards.TryGetValue("Coin")->Position, std::nullopt);
  // Booleans may be written as 0 and 1 as well as false and true.
  EXPECT_TRUE(days.GetDataById(2).Reward.TryGetValue("Coin")->ShowValue);
}

// The quotes keep "iOS,Android" in one cell, which is then split into two platforms. Of the two
// packs only "both" lists Android, so GetPack returns one entry.
TEST(TavexBlueprints, GetPackKeepsThePacksSoldOnAndroid) {
  TavexShopPackBlueprint packs;
  tables::LoadCsv(packs,
                  "Id,Platforms,ProductType,ImageAddress,Name,Description,DefaultPrice,RewardId,"
                  "RewardValue,Repeat,RewardIcon,RewardContent,AddressableFlyingItem\n"
                  "ios_only,iOS,Consumable,,,,,Coin,1,0,,,\n"
                  "both,\"iOS,Android\",Subscription,,,,,Coin,1,2,,,\n");
  const auto sold = packs.GetPack();
  ASSERT_EQ(sold.size(), 1u);
  EXPECT_EQ(sold[0]->Id, "both");
  EXPECT_EQ(sold[0]->ProductType, services::ProductType::Subscription);
  EXPECT_EQ(sold[0]->RewardIdToRewardDatas.TryGetValue("Coin")->Repeat, 2);
}

// Names separated by a comma are combined bit by bit, and the space after the comma in "Ads, IAP"
// does no harm.
TEST(TavexBlueprints, ShopUnlocksReadAsFlagsByName) {
  TavexShopBlueprint shop;
  tables::LoadCsv(shop,
                  "Id,UnlockType,CurrencyID,Price\na,\"Ads, IAP\",Coin,3\nb,Default,Coin,1\n");
  EXPECT_EQ(shop.GetDataById("a").UnlockType, UnlockType::Ads | UnlockType::IAP);
  EXPECT_EQ(static_cast<int>(shop.GetDataById("b").UnlockType), 318);
}

// Doubled quotes inside a quoted cell are CSV escapes, so step "b" holds plain JSON with one
// condition. Step "a" leaves the cell empty and gets no condition list at all, which differs from
// an empty list.
TEST(TavexBlueprints, TutorialStepsReadByIdAndParseTheirConditions) {
  TavexFTUEBlueprint steps;
  tables::LoadCsv(
      steps,
      "Id,EnableTrigger,NextStepId,PreviousSteps,ScreenLocation,"
      "RequireTriggerComplete,RequireCondition,HighLightPath,ButtonCanClick,Radius,"
      "HandAnchor,HandRotation,HandSizeDelta\n"
      "a,false,,,,,,,false,0,,0|0|0,0|0\n"
      "b,true,,a,Home,a,\"[{\"\"RequireId\"\":\"\"level\"\",\"\"ConditionDetail\"\":\"\"2\"\"}]\","
      "Home|Play,true,1.5,Top,0|0|45,10|20\n");
  EXPECT_EQ(steps.GetDataById("a").GetRequireCondition(), std::nullopt);
  const auto conditions = steps.GetDataById("b").GetRequireCondition();
  ASSERT_TRUE(conditions.has_value());
  ASSERT_EQ(conditions->size(), 1u);
  EXPECT_EQ((*conditions)[0].RequireId, "level");
  EXPECT_EQ((*conditions)[0].ConditionDetail, "2");
  EXPECT_EQ(steps.GetDataById("b").HandRotation, platform::Vector3(0, 0, 45));
  // Built by hand without a table, because the text is parsed only when GetRequireCondition is
  // called.
  TavexFTUERecord malformed;
  malformed.RequireCondition = "[{";
  EXPECT_THROW(malformed.GetRequireCondition(), platform::JsonError);
}

// Rows are matched to members by name, not by position, and the unknown name in the middle does
// not stop the row after it from being read.
TEST(TavexBlueprints, WebAddressesReadFromNameAndValueRows) {
  TavexMiscParamBlueprint misc;
  tables::LoadCsv(misc, "Name,Value\nTermsAddress,https://t\nUnknown,x\nPolicyAddress,https://p\n");
  EXPECT_EQ(misc.PolicyAddress, "https://p");
  EXPECT_EQ(misc.TermsAddress, "https://t");
}

}  // namespace
}  // namespace metagame
