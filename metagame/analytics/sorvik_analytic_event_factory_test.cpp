/*
 * Checks the events and names that SorvikAnalyticEventFactory produces, including those it
 * inherits from its base class. The fixture connects a real signal bus, a recording analytics
 * service and a manual clock to one factory. Tests either call the factory and compare the
 * returned event as text, or look at what the recorder received. That difference matters, because
 * a returned event is not a tracked one.
 */
#include "metagame/analytics/sorvik_analytic_event_factory.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "metagame/analytics/ad_events.hpp"
#include "metagame/analytics/level_events.hpp"
#include "services/analytics/common_events.hpp"
#include "services/testing/describe_event.hpp"
#include "services/testing/recording_analytics.hpp"
#include "services/testing/signal_scope.hpp"

namespace metagame {
namespace {

using services::testing::DescribeEvent;

// Members are initialised in declaration order, so the factory must stay last: it takes the bus,
// the recorder and the clock declared above it.
class EventFactoryTest : public ::testing::Test {
 protected:
  // Declares the ad revenue signal while the container is being built, for the test that later
  // fires it on this bus.
  services::testing::SignalScope signals{[](platform::di::ContainerBuilder& builder) {
    framework::SignalBusKovix::DeclareSignal<services::AdRevenueSignal>(builder);
  }};
  std::shared_ptr<services::testing::RecordingAnalytics> analytics =
      std::make_shared<services::testing::RecordingAnalytics>();
  // The loss test reads the time after the call and expects the same second, which relies on this
  // clock standing still in between.
  std::shared_ptr<platform::ManualSystemClock> clock =
      std::make_shared<platform::ManualSystemClock>();
  SorvikAnalyticEventFactory factory{signals.bus, analytics, clock};
};

// Each text is the event's class name followed by its stored parameters in order, so renaming or
// reordering a member fails here.
TEST_F(EventFactoryTest, BuildsEachAdEventWithItsStoredParameterNames) {
  EXPECT_EQ(DescribeEvent(*factory.InterstitialShow(4, "home")),
            "InterstitialAdDisplayed{placememt=\"home\",level=4}");
  // The level is passed in but is not part of the closing event.
  EXPECT_EQ(DescribeEvent(*factory.InterstitialShowCompleted(4, "home")),
            "InterstitialAdClosed{placememt=\"home\"}");
  EXPECT_EQ(DescribeEvent(*factory.InterstitialDownloadFailed("home", "no fill", 1200)),
            "InterstitialAdLoadFailed{placememt=\"home\",message=\"no fill\",loadingMilis=1200}");
  // The same call with a different last argument yields a different event type: completed for
  // true, skipped for false.
  EXPECT_EQ(DescribeEvent(*factory.RewardedVideoShowCompleted(2, "x2", true)),
            "RewardedAdCompleted{placememt=\"x2\"}");
  EXPECT_EQ(DescribeEvent(*factory.RewardedVideoShowCompleted(2, "x2", false)),
            "RewardedSkipped{placememt=\"x2\"}");
  // No loading time is passed to this method, so the parameter keeps its default of 0.
  EXPECT_EQ(DescribeEvent(*factory.RewardedLoadFail("x2", "timeout")),
            "RewardedAdLoadFailed{placememt=\"x2\",loadingMilis=0,msg=\"timeout\"}");
  EXPECT_EQ(DescribeEvent(*factory.RewardedVideoShowFail("x2", "dropped")),
            "RewardedAdShowFail{placememt=\"x2\"}");
  EXPECT_EQ(DescribeEvent(*factory.BannerAdLoadFail("oops")), "BannerLoadFail{errormsg=\"oops\"}");
  EXPECT_EQ(factory.AppOpenFullScreenContentClosed()->EventClassName(),
            "AppOpenFullScreenContentClosed");
  const auto unnamed = std::dynamic_pointer_cast<services::CustomEvent>(
      factory.RewardedInterstitialAdDisplayed(1, "x"));
  // Stops the test on a failed cast, since the next line dereferences the pointer.
  ASSERT_NE(unnamed, nullptr);
  EXPECT_EQ(unnamed->EventName, "");
}

TEST_F(EventFactoryTest, ALossIsTrackedAsLevelFailAndEndsAsALevelEnd) {
  const auto ended = factory.LevelLose(3, 40, 2);
  const std::int64_t now = clock->UtcNow().ToUnixTimeSeconds();
  // Two events exist by now, but only "level_fail" was tracked; the LevelEnd was just returned.
  ASSERT_EQ(analytics->events.size(), 1u);
  const auto& fail = analytics->Last<services::CustomEvent>();
  EXPECT_EQ(fail.EventName, "level_fail");
  EXPECT_EQ(
      services::EventDataJson(*fail.EventProperties),
      "{\"level\":3,\"time_spent\":40,\"failcount\":2,\"timestamp\":" + std::to_string(now) + "}");
  EXPECT_EQ(DescribeEvent(*ended),
            "LevelEnd{level=3,status=\"lose\",worldId=0,timePlay=40.0,timerStamp=" +
                std::to_string(now) + "}");
  // Casting to a reference throws std::bad_cast if the factory returns another type, so the type
  // is checked together with the status.
  EXPECT_EQ(dynamic_cast<const LevelEnd&>(*factory.LevelWin(3, 5, 1)).status, "win");
  EXPECT_EQ(dynamic_cast<const LevelEnd&>(*factory.LevelSkipped(3, 5)).status, "skip");
  // Still one event: a win and a skip track nothing by themselves.
  EXPECT_EQ(analytics->events.size(), 1u);
  // LevelStart comes from the base class, which leaves worldId and timeStamp at 0.
  EXPECT_EQ(DescribeEvent(*factory.LevelStart(2, 150)),
            "LevelStart{level=2,gold=150,worldId=0,timeStamp=0}");
}

// No factory method is called here: the factory built by the fixture reacts to the signal on the
// bus and tracks the impression itself.
TEST_F(EventFactoryTest, APaidImpressionIsTrackedAsAdImpression) {
  auto revenue = std::make_shared<services::AdsRevenueEvent>();
  revenue->AdsRevenueSourceId = "applovin_max_sdk";
  revenue->AdNetwork = "network";
  revenue->AdUnit = "unit";
  revenue->AdFormat = "INTER";
  revenue->Placement = "home";
  revenue->Currency = "USD";
  revenue->Revenue = 0.0012;
  signals.bus->Fire(services::AdRevenueSignal(revenue));
  const auto& impression = analytics->Last<services::CustomEvent>();
  EXPECT_EQ(impression.EventName, "ad_impression");
  // The parameters already carry their final names, such as AdNetwork as "ad_source", and the
  // revenue of 0.0012 arrives unrounded.
  EXPECT_EQ(services::EventDataJson(*impression.EventProperties),
            "{\"ad_platform\":\"applovin_max_sdk\",\"ad_source\":\"network\",\"ad_unit_name\":"
            "\"unit\",\"ad_format\":\"INTER\",\"placement\":\"home\",\"currency\":\"USD\","
            "\"value\":0.0012}");
}

TEST_F(EventFactoryTest, EachTrackerHasItsOwnCustomisationAndThePublishersPropertyNames) {
  const auto& firebase = factory.FireBaseAnalyticsEventCustomizationConfig().CustomEventKeys;
  const auto& appsflyer = factory.AppsFlyerAnalyticsEventCustomizationConfig().CustomEventKeys;
  EXPECT_EQ(firebase.at("LevelEnd"), "level_complete");
  EXPECT_EQ(firebase.at("timePlay"), "timeplayed");
  EXPECT_EQ(appsflyer.at("LevelEnd"), "af_level_achieved");
  // Only the AppsFlyer map renames the tutorial event.
  EXPECT_FALSE(firebase.contains("TutorialCompletion"));
  EXPECT_TRUE(factory.ByteBrewAnalyticsEventCustomizationConfig().CustomEventKeys.empty());
  EXPECT_EQ(factory.LevelMaxProperty(), "level");
  EXPECT_EQ(factory.RetentionDayProperty(), "retent_type");
  // This name is inherited, as SorvikAnalyticEventFactory does not override it.
  EXPECT_EQ(factory.TotalRewardedAdsProperty(), "total_rewarded_ads");
}

}  // namespace
}  // namespace metagame
