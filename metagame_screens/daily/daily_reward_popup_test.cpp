/*
 * Runs the daily reward popup through whole claims and checks the stored statuses, the inventory
 * and the cells on screen. A test seeds the day statuses with StartWith, then calls Open, in that
 * order, because the popup copies the statuses into its models when it binds. A strategy other
 * than the default is put into the feature settings before Open for the same reason. Presses and
 * simulated time then drive the claim, the ad and the automatic close.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "metagame/controllers/tavex_daily_reward_controller.hpp"
#include "metagame/data/tavex_daily_reward_data.hpp"
#include "metagame_screens/daily/tavex_daily_reward_pack_presenter.hpp"
#include "metagame_screens/daily/tavex_daily_reward_popup_presenter.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"

namespace metagame_screens {
namespace {

using metagame::PreReceiveDailyRewardStrategy;
using metagame::RewardStatus;
using Status = std::vector<RewardStatus>;

// The test tables' days: 1 gives 10 coins, 2 gives 20 coins and the bow, 3 one gem.
class DailyRewardPopupTest : public testing::TemplateScreensTest {
 protected:
  // Start comes first, as the reward data is resolved from what it sets up. Entry 0 is day 1, so
  // {Claimed, Locked, Locked} means day 1 is taken.
  void StartWith(Status days) {
    Start();
    Resolve<metagame::TavexDailyRewardData>()->RewardStatus = std::move(days);
  }
  std::shared_ptr<TavexDailyRewardPopupPresenter> Open() {
    auto popup = Finish(Manager().OpenScreen<TavexDailyRewardPopupPresenter>(
        std::make_shared<TavexDailyRewardPopupModel>()));
    Step();
    Step();
    return popup;
  }
  // Finds the cell by its record's day rather than by its place in the grid. The throw ends a test
  // at the lookup when no cell shows that day.
  TavexDailyRewardPackView& Cell(TavexDailyRewardPopupPresenter& popup, int day) {
    for (const auto& cell : popup.View()->dailyRewardPackAdapter->GetPresenters()) {
      if (cell->Model()->DailyRewardRecord->Day == day) return *cell->View();
    }
    throw std::out_of_range("no cell shows the day");
  }
  // Returns a copy, so a claim made later can't change a result already taken.
  Status Days() { return Resolve<metagame::TavexDailyRewardData>()->RewardStatus; }
  int Coins() { return Resolve<metagame::TavexInventoryDataController>()->GetCurrencyValue(); }
  bool OwnsBow() {
    return Resolve<metagame::TavexInventoryDataController>()->GetItemData("bow")->CurrentStatus ==
           metagame::TavexItemData::Status::Owned;
  }
  // An unset reference counts as inactive, so an expected false also passes when the view lacks
  // the object.
  bool Active(const platform::Ref<platform::GameObject>& object) {
    return object && object->ActiveSelf();
  }
  bool Shown(const platform::Ref<platform::ui::Button>& button) {
    return button && button->GetGameObject().ActiveSelf();
  }
};

TEST_F(DailyRewardPopupTest, OneClaimGrantsEveryReadyDayOnceAndClosesAfterASecondAndAHalf) {
  StartWith({RewardStatus::Unlocked, RewardStatus::Unlocked, RewardStatus::Locked});
  auto popup = Open();
  TavexDailyRewardPopupView& view = *popup->View();
  EXPECT_TRUE(Shown(view.btnClaim));
  EXPECT_FALSE(Shown(view.btnClose));
  EXPECT_EQ(Cell(*popup, 1).txtDayLabel->GetText(), "DAY 1");
  // The controller's day index counts from 0 and is 1 here, so day 2 carries the TODAY label.
  EXPECT_EQ(Cell(*popup, 2).txtDayLabel->GetText(), "TODAY");
  const int coins = Coins();

  Press(*view.btnClaim);
  // The default animation hooks are already complete, so the grant is done when Press returns: 10
  // coins for day 1 plus 20 for day 2.
  EXPECT_EQ(Coins(), coins + 30);
  EXPECT_TRUE(OwnsBow());
  EXPECT_EQ(Days(), (Status{RewardStatus::Claimed, RewardStatus::Claimed, RewardStatus::Locked}));
  EXPECT_TRUE(Active(Cell(*popup, 1).objClaimed));
  EXPECT_TRUE(Active(Cell(*popup, 2).objClaimed));
  EXPECT_FALSE(Active(Cell(*popup, 3).objClaimed));
  EXPECT_FALSE(Shown(view.btnClaim));
  EXPECT_TRUE(Shown(view.btnClose));

  Press(*Cell(*popup, 1).btnClaim);  // a claimed day's cell claims nothing
  EXPECT_EQ(Coins(), coins + 30);
  // The two runs straddle the 1.5 second delay: still open after 1.4, closed after 1.7.
  loop.RunFor(1.4);
  EXPECT_TRUE(IsOpen(popup));
  loop.RunFor(0.3);
  EXPECT_FALSE(IsOpen(popup));

  popup = Open();  // a reopened popup has nothing to claim
  EXPECT_FALSE(Shown(popup->View()->btnClaim));
  EXPECT_TRUE(Shown(popup->View()->btnClose));
  EXPECT_EQ(Coins(), coins + 30);
  // The unlocked features are bit flags; opening the popup is what sets this one.
  EXPECT_NE(static_cast<int>(Resolve<metagame::TavexLevelDataController>()->UnlockedFeature()) &
                static_cast<int>(metagame::UnlockType::DailyReward),
            0);
}

TEST_F(DailyRewardPopupTest, NextDayOffersTheFirstLockedDayForACompletedAdOnly) {
  features->dailyRewardConfig.preReceiveDailyRewardStrategy =
      PreReceiveDailyRewardStrategy::NextDay;
  StartWith({RewardStatus::Claimed, RewardStatus::Locked, RewardStatus::Locked});
  ads->rewardedReady = true;
  auto popup = Open();
  // Day 2 is the first locked day, so it alone gets the offer; day 3 has to wait until day 2 is
  // claimed.
  EXPECT_TRUE(Active(Cell(*popup, 2).objClaimByAds));
  EXPECT_FALSE(Active(Cell(*popup, 3).objClaimByAds));
  const int coins = Coins();

  Press(*Cell(*popup, 2).btnClaim);
  Press(*Cell(*popup, 2).btnClaim);  // one ad at a time
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "Max: rewarded DailyReward"), 1);
  // An ad that isn't completed leaves the day locked but clears the pending mark, which lets the
  // next press ask for another ad.
  FinishRewardedAd(false);
  EXPECT_EQ(Days()[1], RewardStatus::Locked);
  EXPECT_EQ(Coins(), coins);

  Press(*Cell(*popup, 2).btnClaim);
  FinishRewardedAd();
  EXPECT_EQ(Days(), (Status{RewardStatus::Claimed, RewardStatus::Claimed, RewardStatus::Locked}));
  EXPECT_EQ(Coins(), coins + 20);
  EXPECT_TRUE(OwnsBow());
  // The offers are worked out again after a claim, and day 3 is now the first locked day.
  EXPECT_TRUE(Active(Cell(*popup, 3).objClaimByAds));
  loop.RunFor(3);
  EXPECT_TRUE(IsOpen(popup));  // only the default strategy closes by itself
}

TEST_F(DailyRewardPopupTest, CustomOffersTheLockedDaysItNamesTrue) {
  features->dailyRewardConfig.preReceiveDailyRewardStrategy = PreReceiveDailyRewardStrategy::Custom;
  features->dailyRewardConfig.preReceiveConfig.insert_or_assign(2, true);
  features->dailyRewardConfig.preReceiveConfig.insert_or_assign(3, false);
  StartWith({RewardStatus::Unlocked, RewardStatus::Locked, RewardStatus::Locked});
  auto popup = Open();
  const auto& days = popup->RewardModels();
  // Day 1 has no entry in the settings and isn't locked, so its flag keeps the default false.
  EXPECT_FALSE(days[0]->IsGetWithAds);
  EXPECT_TRUE(days[1]->IsGetWithAds);
  EXPECT_FALSE(days[2]->IsGetWithAds);
  EXPECT_TRUE(Active(Cell(*popup, 2).objClaimByAds));
  EXPECT_FALSE(Active(Cell(*popup, 3).objClaimByAds));
}

TEST_F(DailyRewardPopupTest, AnEmptyClaimStillClosesAndAnEarlyCloseCancelsTheAutoClose) {
  StartWith({RewardStatus::Claimed, RewardStatus::Locked, RewardStatus::Locked});
  auto popup = Open();
  const int coins = Coins();
  // With no day ready the button is hidden, so it is shown by hand to run a claim that finds
  // nothing.
  popup->View()->btnClaim->GetGameObject().SetActive(true);
  Press(*popup->View()->btnClaim);
  EXPECT_EQ(Coins(), coins);
  loop.RunFor(1.6);
  EXPECT_FALSE(IsOpen(popup));

  Resolve<metagame::TavexDailyRewardController>()->UnlockDailyReward(2);
  popup = Open();
  Press(*popup->View()->btnClaim);
  // The popup is closed 1 second into the 1.5 second delay and reopened 0.2 later. One more second
  // passes the old deadline, so a timer left running would close the reopened popup.
  loop.RunFor(1);
  Press(*popup->View()->btnClose);
  loop.RunFor(0.2);
  EXPECT_FALSE(IsOpen(popup));
  popup = Open();
  loop.RunFor(1);
  EXPECT_TRUE(IsOpen(popup));
}

}  // namespace
}  // namespace metagame_screens
