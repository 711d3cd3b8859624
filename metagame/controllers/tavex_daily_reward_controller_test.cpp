/*
 * Tests the daily-reward cycle against a table of three days, with a clock that the tests move by
 * hand. Most tests drive the controller through Check and compare the whole slot list, so an extra
 * unlocked day would fail them too. Some write the slots directly to start from a late point of
 * the cycle.
 */
#include "metagame/controllers/tavex_daily_reward_controller.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "metagame/testing/meta_core_scope.hpp"

namespace metagame {
namespace {

using platform::TimeSpan;
using S = RewardStatus;

class DailyRewardTest : public ::testing::Test {
 protected:
  DailyRewardTest() {
    daily = world.Get<TavexDailyRewardController>();
    world.Initialize();
    world.TablesLoaded();
  }

  void Check() {
    // With the lock free the check has nothing to wait for and must finish at once; Result then
    // brings out any exception it ended with.
    auto check = daily->CheckRewardStatus();
    ASSERT_TRUE(check.IsCompleted());
    check.Result();
  }
  std::vector<S>& Slots() { return world.Get<TavexDailyRewardData>()->RewardStatus; }

  testing::MetaCoreScope world;
  std::shared_ptr<TavexDailyRewardController> daily;
};

TEST_F(DailyRewardTest, TheFirstCheckStartsACycleWithDayOneClaimable) {
  // Before the first check there are no slots at all, which gives -1.
  EXPECT_EQ(daily->GetCurrentDayIndex(), -1);
  Check();
  EXPECT_EQ(Slots(), (std::vector<S>{S::Unlocked, S::Locked, S::Locked}));
  EXPECT_TRUE(daily->CanClaimReward());
  EXPECT_EQ(daily->GetCurrentDayIndex(), 0);
  EXPECT_EQ(world.Get<TavexDailyRewardData>()->LastRewardedDate, world.clock->Now());
}

TEST_F(DailyRewardTest, ADayIsTwentyFourHoursSinceTheLastUnlockAndNeverABackwardsClock) {
  Check();
  world.clock->Advance(TimeSpan::FromHours(23));
  Check();
  EXPECT_EQ(Slots(), (std::vector<S>{S::Unlocked, S::Locked, S::Locked}));
  // Brings the total to exactly 24 hours, the smallest gap that counts as a new day.
  world.clock->Advance(TimeSpan::FromHours(1));
  Check();
  EXPECT_EQ(Slots(), (std::vector<S>{S::Unlocked, S::Unlocked, S::Locked}));
  // Moves the clock to long before the last unlock; the negative gap must not open day 3.
  world.clock->Advance(TimeSpan::FromDays(-30));
  Check();
  EXPECT_EQ(Slots(), (std::vector<S>{S::Unlocked, S::Unlocked, S::Locked}));
}

TEST_F(DailyRewardTest, OverlappingChecksUnlockOnlyOneDay) {
  Check();
  world.clock->Advance(TimeSpan::FromDays(1));
  // The second check waits for the first one's permit, then sees its result.
  auto first = daily->CheckRewardStatus();
  auto second = daily->CheckRewardStatus();
  first.Result();
  second.Result();
  EXPECT_EQ(Slots(), (std::vector<S>{S::Unlocked, S::Unlocked, S::Locked}));
}

TEST_F(DailyRewardTest, ClaimingPaysEveryClaimableDayInOrder) {
  world.flight->counters = {};
  Check();
  world.clock->Advance(TimeSpan::FromDays(1));
  Check();
  platform::RectTransform& day1 = world.Rect("Day1");
  platform::RectTransform& day2 = world.Rect("Day2");
  daily->ClaimAllAvailableReward({{1, &day1}, {2, &day2}});
  EXPECT_EQ(Slots(), (std::vector<S>{S::Claimed, S::Claimed, S::Locked}));
  auto inventory = world.Get<TavexInventoryDataController>();
  EXPECT_EQ(inventory->GetCurrencyValue(), 30);
  EXPECT_EQ(inventory->GetItemData("bow")->CurrentStatus, TavexItemData::Status::Owned);
  EXPECT_FALSE(daily->CanClaimReward());
}

TEST_F(DailyRewardTest, AClaimWithoutTheDaysCellKeepsThatDayClaimable) {
  Check();
  // The table has a row for day 1 but the map has no start point, so the throw comes before the
  // slot is marked or anything is paid.
  EXPECT_THROW(daily->ClaimAllAvailableReward({}), std::out_of_range);
  EXPECT_EQ(daily->GetDateRewardStatus(1), S::Unlocked);
  EXPECT_EQ(world.Get<TavexInventoryDataController>()->GetCurrencyValue(), 0);
  // Three rows give days 1 to 3, so day 4 is the first one out of range.
  EXPECT_THROW(daily->GetDateRewardStatus(4), std::out_of_range);
}

TEST_F(DailyRewardTest, AFullyClaimedCycleStartsAgainADayLaterButAnUnclaimedLastDayWaits) {
  Slots() = {S::Claimed, S::Claimed, S::Unlocked};
  world.Get<TavexDailyRewardData>()->LastRewardedDate = world.clock->Now();
  world.clock->Advance(TimeSpan::FromDays(2));
  // Two days have passed, but no slot is locked and day 3 is unclaimed, so neither the slots nor
  // the date change.
  Check();
  EXPECT_EQ(Slots(), (std::vector<S>{S::Claimed, S::Claimed, S::Unlocked}));
  EXPECT_EQ(daily->GetCurrentDayIndex(), 2);
  Slots()[2] = S::Claimed;
  // Restarts without moving the clock, because the last date is still two days old.
  Check();
  EXPECT_EQ(Slots(), (std::vector<S>{S::Unlocked, S::Locked, S::Locked}));
  EXPECT_EQ(world.Get<TavexDailyRewardData>()->LastRewardedDate, world.clock->Now());
  // Day 3 is index 2; the current day jumps there although day 2 is still locked.
  daily->UnlockDailyReward(3);
  EXPECT_EQ(daily->GetCurrentDayIndex(), 2);
}

TEST_F(DailyRewardTest, TheFirstOpenedDateIsStampedOnceAndThenKept) {
  const platform::DateTime firstRun = world.clock->Now();
  world.LoadUserData();
  EXPECT_EQ(daily->GetFirstTimeOpenedDate(), firstRun);
  world.clock->Advance(TimeSpan::FromDays(3));
  // Fires the load signal a second time, three days on; the date is already set and must stay.
  world.bus->Fire<framework::UserDataLoadedSignal>();
  EXPECT_EQ(daily->GetFirstTimeOpenedDate(), firstRun);
}

}  // namespace
}  // namespace metagame
