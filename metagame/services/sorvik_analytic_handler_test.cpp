/*
 * Drives the analytics handler through the signal bus and compares what reaches a recording
 * tracker, written out as text. The fixture builds a world with the handler, its event factory and
 * the recorder, loads a player and then empties the record. Signals therefore go in at one end,
 * and events and user properties are read at the other. Event order matters in the comparisons,
 * and user properties carry over from one step of a test to the next.
 */
#include "metagame/services/sorvik_analytic_handler.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/analytics/sorvik_analytic_event_factory.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/analytics/analytics_signals.hpp"
#include "services/analytics/common_events.hpp"
#include "services/testing/describe_event.hpp"
#include "services/testing/recording_analytics.hpp"

namespace metagame {
namespace {

// "Name{param=value,...}" as the trackers receive it; a custom event by its own name.
std::string Describe(const services::IEvent& event) {
  // Custom events carry their name as data, so they are told apart by type and get a "custom:"
  // prefix; properties follow as JSON only when there are any.
  if (const auto* custom = dynamic_cast<const services::CustomEvent*>(&event)) {
    return "custom:" + custom->EventName +
           (custom->EventProperties ? services::EventDataJson(*custom->EventProperties) : "");
  }
  return services::testing::DescribeEvent(event);
}

class AnalyticHandlerTest : public ::testing::Test {
 protected:
  AnalyticHandlerTest() {
    world.Initialize();
    world.LoadUserData();
    // Start-up and loading may track events of their own; clearing them lets each test begin with
    // an empty list. User properties set by the load are kept, and the retention test reads them.
    analytics->events.clear();
  }

  // Reading also empties the list, so each call returns only what was tracked since the previous
  // one.
  std::vector<std::string> Tracked() {
    std::vector<std::string> all;
    for (const auto& e : analytics->events) all.push_back(Describe(*e));
    analytics->events.clear();
    return all;
  }
  std::string Property(const std::string& name) {
    return services::EventValueJson(
        analytics->UserProperties().Get<std::string>(name).value_or("<none>"));
  }
  std::optional<int> IntProperty(const std::string& name) {
    return analytics->UserProperties().Get<std::int32_t>(name);
  }

  // Declared before world because the registration lambda uses it while world is being built; the
  // order of members is the order of construction.
  std::shared_ptr<services::testing::RecordingAnalytics> analytics =
      std::make_shared<services::testing::RecordingAnalytics>();
  testing::MetaCoreScope world{
      {}, [this](platform::di::ContainerBuilder& builder) {
        // Signals are declared by hand here, since the services that would normally send them are
        // not part of this world.
        services::AdServiceKovix::DeclareAdSignals(builder);
        framework::SignalBusKovix::DeclareSignal<services::OnIAPPurchaseSuccessSignal>(builder);
        framework::SignalBusKovix::DeclareSignal<services::OnIAPPurchaseFailedSignal>(builder);
        framework::SignalBusKovix::DeclareSignal<screenflow::ScreenShowSignal>(builder);
        framework::SignalBusKovix::DeclareSignal<services::AdRevenueSignal>(builder);
        // Registered as an instance, so the handler writes to the very object the tests read.
        builder.RegisterInstance<services::IAnalyticServices>(analytics);
        builder.Register<SorvikAnalyticEventFactory>(platform::di::Lifetime::Singleton)
            .AsImplementedInterfaces();
        builder.Register<SorvikLocalData>(platform::di::Lifetime::Singleton).AsSelf();
        builder.Register<SorvikAnalyticHandler>(platform::di::Lifetime::Singleton)
            .AsImplementedInterfaces()
            .AsSelf();
      }};
};

// Runs one signal after another in the same world and expects the exact events, in order. The
// checks after the loop depend on the order of the cases.
TEST_F(AnalyticHandlerTest, EachSignalBecomesItsEvents) {
  struct Case {
    const char* what;
    std::function<void(framework::SignalBus&)> fire;
    std::vector<std::string> events;
  };
  // Includes both sides of a limit: starting level 50 adds "custom:play_level_50", while level 51
  // gives only LevelStart. An empty list means the signal must track nothing.
  const std::vector<Case> cases = {
      {"banner loaded",
       [](auto& bus) { bus.template Fire<services::BannerAdLoadedSignal>(); },
       {"BannerShown{}", "BannerLoad{}"}},
      {"banner failed",
       [](auto& bus) { bus.Fire(services::BannerAdLoadFailedSignal("b", "no fill")); },
       {"BannerLoadFail{errormsg=\"no fill\"}"}},
      {"interstitial eligible",
       [](auto& bus) { bus.Fire(services::InterstitialAdEligibleSignal("BtnExit")); },
       {"InterstitialAdEligible{placememt=\"BtnExit\"}", "custom:Inters_Eligible_BtnExit"}},
      {"interstitial displayed",
       [](auto& bus) { bus.Fire(services::InterstitialAdDisplayedSignal("BtnExit")); },
       {"InterstitialAdDisplayed{placememt=\"BtnExit\",level=1}", "custom:Inters_Display_BtnExit"}},
      {"interstitial load failed",
       [](auto& bus) { bus.Fire(services::InterstitialAdLoadFailedSignal("h", "timeout", 900)); },
       {"InterstitialAdLoadFailed{placememt=\"h\",message=\"timeout\",loadingMilis=900}"}},
      {"interstitial closed",
       [](auto& bus) { bus.Fire(services::InterstitialAdClosedSignal("h")); },
       {"InterstitialAdClosed{placememt=\"h\"}"}},
      {"rewarded eligible",
       [](auto& bus) { bus.Fire(services::RewardedAdEligibleSignal("x2")); },
       {"RewardedAdEligible{placememt=\"x2\"}", "custom:Reward_Eligible_x2"}},
      {"rewarded displayed",
       [](auto& bus) { bus.Fire(services::RewardedAdDisplayedSignal("x2")); },
       {"RewardedAdDisplayed{placememt=\"x2\",level=1}", "custom:Reward_Display_x2"}},
      {"rewarded loaded",
       [](auto& bus) { bus.Fire(services::RewardedAdLoadedSignal("x2", 350, nullptr)); },
       {"RewardedAdLoaded{placememt=\"x2\",loadingMilis=350}"}},
      {"rewarded show failed",
       [](auto& bus) { bus.Fire(services::RewardedAdShowFailedSignal("x2", "gone", nullptr)); },
       {"RewardedAdShowFail{placememt=\"x2\"}"}},
      {"rewarded completed",
       [](auto& bus) { bus.Fire(services::RewardedAdCompletedSignal("x2")); },
       {"RewardedAdCompleted{placememt=\"x2\"}"}},
      {"rewarded skipped",
       [](auto& bus) { bus.Fire(services::RewardedSkippedSignal("x2")); },
       {"RewardedSkipped{placememt=\"x2\"}"}},
      {"rewarded interstitial (unnamed, dropped)",
       [](auto& bus) { bus.Fire(services::RewardedInterstitialAdCompletedSignal("ri")); },
       {}},
      {"app open closed",
       [](auto& bus) { bus.template Fire<services::AppOpenFullScreenContentClosedSignal>(); },
       {"AppOpenFullScreenContentClosed{}"}},
      {"purchase",
       [](auto& bus) {
         bus.Fire(services::OnIAPPurchaseSuccessSignal{{"pack_1", 2.99, "USD"}});
       },
       {"IapTransactionDidSucceed{Receipt=\"\",CurrencyCode=\"USD\",Price=2.99,"
        "OfferSku=\"pack_1\"}"}},
      {"purchase failed",
       [](auto& bus) {
         bus.Fire(services::OnIAPPurchaseFailedSignal{"pack_1", "cancelled"});
       },
       {"IapTransactionDidFail{ErrorMessage=\"cancelled\",OfferSku=\"pack_1\"}"}},
      {"tutorial",
       [](auto& bus) {
         bus.Fire(TutorialCompletionSignal{true, "intro"});
       },
       {"TutorialCompletion{success=true,tutorialId=\"intro\"}"}},
      {"level 50 started",
       [](auto& bus) { bus.Fire(LevelStartedSignal(50)); },
       {"LevelStart{level=50,gold=0,worldId=0,timeStamp=0}", "custom:play_level_50"}},
      {"level 51 started",
       [](auto& bus) { bus.Fire(LevelStartedSignal(51)); },
       {"LevelStart{level=51,gold=0,worldId=0,timeStamp=0}"}},
  };
  for (const auto& c : cases) {
    c.fire(*world.bus);
    EXPECT_EQ(Tracked(), c.events) << c.what;
  }
  // The property changes although the rewarded interstitial's own event is dropped.
  EXPECT_EQ(Property("last_placement"), "\"ri\"");  // the rewarded interstitial came last
  // The later load failure and close, both with placement "h", do not replace the value.
  EXPECT_EQ(Property("total_interstitial_ads"), "\"BtnExit\"");
  // Starting levels 50 and 51 leaves this at 1.
  EXPECT_EQ(IntProperty("last_level"), 1);
}

TEST_F(AnalyticHandlerTest, LevelEndsCountCheckpointsOncePerLevel) {
  auto levels = world.Get<TavexLevelDataController>();
  // Sets the win count by hand before firing, because the signal itself does not carry it; a count
  // of 1 is what makes a win the first.
  const auto win = [&](int level, int winCount) {
    levels->GetLevelData(level)->WinCount = winCount;
    world.bus->Fire(LevelEndedSignal{level, true, 30, {}});
  };
  // The test never advances the clock, so one stamp fits the events of the whole test.
  const std::int64_t now = world.clock->UtcNow().ToUnixTimeSeconds();
  const std::string stamp = std::to_string(now);

  win(20, 1);
  EXPECT_EQ(
      Tracked(),
      (std::vector<std::string>{
          "LevelEnd{level=20,status=\"win\",worldId=0,timePlay=30.0,timerStamp=" + stamp + "}",
          "FirstWin{level=20,timeSpent=30}", "custom:checkpoint_20"}));
  win(20, 2);  // neither a first win nor a new checkpoint
  // The single event left is LevelEnd.
  EXPECT_EQ(Tracked().size(), 1u);
  win(21, 1);  // past the last checkpoint
  EXPECT_EQ(Tracked().back(), "FirstWin{level=21,timeSpent=30}");

  // A skip earns the checkpoint just as a win does.
  world.bus->Fire(LevelSkippedSignal{5, 12});
  EXPECT_EQ(Tracked().back(), "custom:checkpoint_5");
  win(5, 1);
  // Had the win earned a second checkpoint, that would be the last event instead of FirstWin.
  EXPECT_EQ(Tracked().back(), "FirstWin{level=5,timeSpent=30}");

  // The lose count set here comes back as "failcount" in the custom event.
  levels->GetLevelData(7)->LoseCount = 2;
  world.bus->Fire(LevelEndedSignal{7, false, 40, {}});
  EXPECT_EQ(
      Tracked(),
      (std::vector<std::string>{
          "custom:level_fail{\"level\":7,\"time_spent\":40,\"failcount\":2,\"timestamp\":" + stamp +
              "}",
          "LevelEnd{level=7,status=\"lose\",worldId=0,timePlay=40.0,timerStamp=" + stamp + "}"}));
  // Level 21 is recorded although it sent no checkpoint, and the lost level 7 is absent.
  EXPECT_EQ(world.Get<SorvikLocalData>()->PassedLevels, (std::set<std::int32_t>{5, 20, 21}));
}

TEST_F(AnalyticHandlerTest, RetentionIsTheLoadedPlayersAndCurrencyTotalsFollowTheRecord) {
  // The fixture's load was the first launch, today.
  EXPECT_EQ(IntProperty("days_played"), 1);
  EXPECT_EQ(IntProperty("retent_type"), 0);

  // Three days later the player returns: days_played goes from 1 to 2, counting days with a load,
  // while retent_type is 3, the distance from the first day.
  world.clock->Advance(platform::TimeSpan::FromDays(3));
  world.LoadUserData();
  EXPECT_EQ(IntProperty("days_played"), 2);
  EXPECT_EQ(IntProperty("retent_type"), 3);

  auto coin = world.Get<TavexInventoryDataController>()->GetCurrencyData("Coin");
  coin->Value = 4;
  coin->TotalEarned = 10;
  world.bus->Fire(OnUpdateCurrencySignal("Coin", 0, 4));
  // Spent is what was earned minus what is left: 10 - 4 = 6.
  EXPECT_EQ(IntProperty("total_spent"), 6);
  // With 0 as the signal's second argument the earned total is not written; the same signal with 1
  // below sets it to 10.
  EXPECT_FALSE(IntProperty("total_earned").has_value());
  world.bus->Fire(OnUpdateCurrencySignal("Coin", 1, 4));
  EXPECT_EQ(IntProperty("total_earned"), 10);
}

}  // namespace
}  // namespace metagame
