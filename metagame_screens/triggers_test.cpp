/*
 * Checks the services that open popups without a player's tap: the rating request, the connection
 * warning and the daily reward. Each test sets the feature config first, starts the game with a
 * chosen launch count, then shows screens and runs the loop so that the services can react. The
 * result is read as the class name of the current screen. The second fixture adds the daily reward
 * service on top of the registrations of the first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "metagame/data/tavex_daily_reward_data.hpp"
#include "metagame/presenters/tavex_base_popup_presenter.hpp"
#include "metagame/triggers/tavex_daily_reward_service.hpp"
#include "metagame/triggers/tavex_no_internet_service.hpp"
#include "metagame/triggers/tavex_rate_us_service.hpp"
#include "metagame_screens/daily/tavex_daily_reward_popup_presenter.hpp"
#include "metagame_screens/end_game/tavex_lose_screen_presenter.hpp"
#include "metagame_screens/home/tavex_home_simple_screen_presenter.hpp"
#include "metagame_screens/testing/template_screens_test.hpp"
#include "metagame_screens/unlock/tavex_suggest_popup_view.hpp"
#include "screenflow/queue/game_queue_action_kovix.hpp"

namespace metagame_screens {
namespace {

// Stands in for the connection-lost popup, by its class name.
class TavexConnectErrorPresenter final
    : public metagame::TavexBasePopupPresenter<TavexSuggestPopupView> {
 public:
  // The popup has no view of its own and borrows the suggestion popup's view; the tests compare
  // only the presenter's class name.
  static constexpr screenflow::PopupInfoAttribute kScreenInfo{"TavexSuggestPopupView"};
  using TavexBasePopupPresenter::TavexBasePopupPresenter;
  platform::Task<> BindData() override { return platform::CompletedTask(); }
};

class TriggersTest : public testing::TemplateScreensTest {
 protected:
  TriggersTest() {
    // A copy is taken before extraProject is replaced, so the new function can still run the
    // earlier registrations first. Calling extraProject from inside itself would recurse without
    // end.
    auto rating = extraProject;
    extraProject = [this, rating](platform::di::ContainerBuilder& builder) {
      rating(builder);
      builder.Register<metagame::TavexRateUsService>(platform::di::Lifetime::Singleton)
          .AsImplementedInterfaces();
      builder.Register<metagame::TavexNoInternetService>(platform::di::Lifetime::Singleton)
          .AsImplementedInterfaces();
    };
  }
  // Start comes first because both Resolve calls need the running game's container. The launch
  // count is written afterwards and a test may change it again in the middle of a run.
  void StartWithLaunches(int launches) {
    Start();
    Resolve<screenflow::ScreenPresenterRegistry>()->Register<TavexConnectErrorPresenter>();
    Resolve<metagame::TavexGameSessionData>()->OpenTime = launches;
  }
  // Gives "none" when no screen is active, so a failed expectation prints a readable name instead
  // of dereferencing null.
  std::string Current() {
    auto current = Manager().CurrentActiveScreen().Value();
    return current ? std::string(current->Class()->name) : "none";
  }
  void ShowHome() {
    Finish(Manager().OpenScreen<TavexHomeSimpleScreenPresenter>());
    Step();
  }
};

// With a delay of 60 seconds the home screen at the start comes too early, while the lose screen
// shown after RunFor(60) brings the popup. Closing it and showing home again must not bring a
// second one. The connection service is kept out by a SessionToShow of 99 against a launch count
// of 1.
TEST_F(TriggersTest, TheRatePopupOpensOnceOnTheFirstScreenAfterItsDelay) {
  features->rateUsConfig.SessionToShow = 0;
  features->rateUsConfig.DelayInSecondsTillShow = 60;
  features->noInternetConfig.SessionToShow = 99;
  StartWithLaunches(1);
  ShowHome();
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");  // too early
  loop.RunFor(60);
  Finish(Manager().OpenScreen<TavexLoseScreenPresenter>());
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexRateGamePopupPresenter");
  Finish(Manager().CloseCurrentScreen());
  ShowHome();
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");  // once a run
}

// The two halves isolate two reasons for silence. Launch 1 is below 2, so home brings nothing;
// then OpenTime becomes 2, which removes that reason, and the store rating launched before the
// next screen is what still holds the popup back.
TEST_F(TriggersTest, TheRatePopupWaitsForItsLaunchAndNeverFollowsARating) {
  features->rateUsConfig.DelayInSecondsTillShow = 0;
  features->noInternetConfig.SessionToShow = 99;
  StartWithLaunches(1);  // SessionToShow is 2
  ShowHome();
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");
  Resolve<metagame::TavexGameSessionData>()->OpenTime = 2;
  Resolve<metagame::TavexStoreRatingHandler>()->LaunchStoreRating();
  Finish(Manager().OpenScreen<TavexLoseScreenPresenter>());
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexLoseScreenPresenter");
}

// The popup is absent after 1.5 seconds offline and present after 1.5 + 1.6 = 3.1, which fits one
// check a second and a limit of three. Common rating logic is turned off so that its popup cannot
// take the screen.
TEST_F(TriggersTest, TheConnectionPopupOpensAfterThreeOfflineChecksInARow) {
  features->rateUsConfig.isUsingCommonLogic = false;
  features->noInternetConfig.DelayToCheck = 0;
  StartWithLaunches(2);
  ShowHome();
  reachability->Set(platform::device::NetworkReachability::NotReachable);
  loop.SetTimeScale(0);  // the checks run on unscaled time
  loop.RunFor(1.5);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");
  loop.RunFor(1.6);
  EXPECT_EQ(Current(), "TavexConnectErrorPresenter");
  loop.RunFor(5);  // no count while the popup itself is shown
  EXPECT_EQ(Current(), "TavexConnectErrorPresenter");
}

// With checks at whole seconds, those at 1 and 2 are offline, the one at 3 falls in the reachable
// stretch from 2.2 to 3.2, and those at 4 and 5 are offline again. That makes four offline checks,
// but no more than two in a row.
TEST_F(TriggersTest, AReachableCheckStartsTheCountAgain) {
  features->rateUsConfig.isUsingCommonLogic = false;
  features->noInternetConfig.DelayToCheck = 0;
  StartWithLaunches(2);
  ShowHome();
  reachability->Set(platform::device::NetworkReachability::NotReachable);
  loop.RunFor(2.2);
  reachability->Set(platform::device::NetworkReachability::ReachableViaLocalAreaNetwork);
  loop.RunFor(1);
  reachability->Set(platform::device::NetworkReachability::NotReachable);
  loop.RunFor(2.2);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");
}

// The daily reward service over a new player, whose first check unlocks day 1.
class DailyRewardTriggerTest : public TriggersTest {
 protected:
  DailyRewardTriggerTest() {
    // The base constructor has already run, so this copy holds the rating and connection
    // registrations as well as the earlier ones.
    auto others = extraProject;
    extraProject = [others](platform::di::ContainerBuilder& builder) {
      others(builder);
      screenflow::GameQueueActionKovix::RegisterGameQueueActionService(builder);
      // AsSelf is needed besides the interfaces because a test resolves the service by its own
      // type to force the popup.
      builder.Register<metagame::TavexDailyRewardService>(platform::di::Lifetime::Singleton)
          .AsImplementedInterfaces()
          .AsSelf();
    };
    // Both other triggers are silenced so that only the daily reward can change the current
    // screen.
    features->rateUsConfig.isUsingCommonLogic = false;
    features->noInternetConfig.SessionToShow = 99;
  }
  void ShowLose() {
    Finish(Manager().OpenScreen<TavexLoseScreenPresenter>());
    loop.RunFor(1);
  }
};

// The lose screen comes first to show that it is not a trigger by default; the home screen is. The
// same check leaves exactly one scheduled notification.
TEST_F(DailyRewardTriggerTest, AHomeScreenQueuesThePopupWhileADayCanBeClaimed) {
  StartWithLaunches(2);
  ShowLose();
  EXPECT_EQ(Current(), "TavexLoseScreenPresenter");
  ShowHome();
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexDailyRewardPopupPresenter");
  EXPECT_EQ(notifications->scheduled, std::vector<std::string>{"daily_reward"});

  // The cast has no runtime check and rests on the class name compared just above.
  auto popup = std::static_pointer_cast<TavexDailyRewardPopupPresenter>(
      Manager().CurrentActiveScreen().Value());
  Press(*popup->View()->btnClaim);
  loop.RunFor(2);
  ShowHome();
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");  // claimed: nothing left today
}

// Raising OpenTime to 2 during the run does not wake the service, so the first launch counts until
// the run ends. The forced call is made with all three statuses set to Claimed, which shows that
// it needs neither a later launch nor a day left to claim.
TEST_F(DailyRewardTriggerTest, AFirstLaunchQueuesNothingForTheWholeRunUnlessForced) {
  StartWithLaunches(1);
  ShowHome();
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");
  Resolve<metagame::TavexGameSessionData>()->OpenTime = 2;
  ShowLose();
  ShowHome();
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");

  Resolve<metagame::TavexDailyRewardData>()->RewardStatus.assign(3,
                                                                 metagame::RewardStatus::Claimed);
  Finish(Resolve<metagame::TavexDailyRewardService>()->ShowDailyRewardPopupAsync(true));
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexDailyRewardPopupPresenter");
}

// Once custom triggers are on, home no longer queues the popup and only the listed lose screen
// does. The flag is switched while the game runs, so the service must read it at the time a screen
// shows.
TEST_F(DailyRewardTriggerTest, CustomTriggersNameTheScreensAndTheFeatureFlagGatesThem) {
  features->dailyRewardConfig.isCustomScreenTrigger = true;
  features->dailyRewardConfig.screenTriggerIds = {"TavexLoseScreenPresenter"};
  StartWithLaunches(2);
  ShowHome();
  loop.RunFor(1);
  EXPECT_EQ(Current(), "TavexHomeSimpleScreenPresenter");
  Resolve<metagame::TavexFeatureConfig>()->IsDailyRewardEnable = false;
  ShowLose();
  EXPECT_EQ(Current(), "TavexLoseScreenPresenter");
  Resolve<metagame::TavexFeatureConfig>()->IsDailyRewardEnable = true;
  // Home is shown in between so that the lose screen opens anew and its show event can trigger the
  // popup.
  ShowHome();
  ShowLose();
  EXPECT_EQ(Current(), "TavexDailyRewardPopupPresenter");
}

}  // namespace
}  // namespace metagame_screens
