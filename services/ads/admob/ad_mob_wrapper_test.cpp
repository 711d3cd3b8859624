/*
 * Drives AdMobWrapper through start-up, retry, expiry, show and misconfiguration against a
 * simulated ads SDK. Two sources of time are involved: the test loop delivers SDK answers and runs
 * out the retry waits, while a manual system clock decides how old the held ad is. Tests adjust
 * the fixture's consent, preferences, config or SDK script first, then call Start, and judge the
 * result by the SDK's journal, the signal log and the captured console text.
 */
#include "services/ads/admob/ad_mob_wrapper.hpp"

#include <gtest/gtest.h>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/ads/dummy_ad_service_iml.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"
#include "services/testing/ad_test_scope.hpp"
#include "services/testing/fake_remote_config.hpp"
#include "services/testing/memory_player_prefs.hpp"
#include "services/testing/recording_analytics.hpp"
#include "services/testing/settled_consent.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

using platform::sdk::AdLoadOutcome;
using platform::sdk::AdShowOutcome;
using Lines = std::vector<std::string>;

class AdMobWrapperTest : public ::testing::Test, protected testing::AdTestScope {
 protected:
  AdMobWrapperTest() {
    config->mAdvertisingSettings.mAdMob.mAoaAdId = AdId("", "aoa");
    config->mAdvertisingSettings.mAdMob.mDefaultInterstitialAdId = AdId("", "inter");
    config->mAdvertisingSettings.mAdMob.mDefaultRewardedAdId = AdId("", "rewarded");
    sdk = std::make_shared<platform::sdk::ads_mobile::SimulatedMobileAds>(settings, loop);
  }

  // Reads the fixture's members at the moment of the call, so a test replaces the consent or edits
  // the config first. The dummy ad service shares prefs, which lets a stored flag stand for
  // removed ads.
  std::shared_ptr<AdMobWrapper> Make() {
    auto adServices = std::vector<std::shared_ptr<IAdServices>>{
        std::make_shared<DummyAdServiceIml>(std::make_shared<framework::LogService>(), prefs)};
    auto table = std::make_shared<RemoteConfigSetting>();
    return std::make_shared<AdMobWrapper>(
        std::make_shared<framework::LogService>(), signals.bus, adServices, analytics, config,
        std::make_shared<AdServicesConfig>(signals.bus,
                                           std::make_shared<testing::FakeRemoteConfig>(), table),
        sdk, clock, consent);
  }

  void Start() {
    wrapper = Make();
    wrapper->Initialize();
  }

  std::size_t Loads() const { return sdk->Journal().Named("LoadAppOpenAd").size(); }

  platform::ConsoleCapture capture;
  std::shared_ptr<testing::MemoryPlayerPrefs> prefs =
      std::make_shared<testing::MemoryPlayerPrefs>();
  std::shared_ptr<platform::ManualSystemClock> clock =
      std::make_shared<platform::ManualSystemClock>();
  std::shared_ptr<testing::SettledConsent> consent = std::make_shared<testing::SettledConsent>();
  std::shared_ptr<platform::sdk::ads_mobile::SimulatedMobileAds> sdk;
  std::shared_ptr<AdMobWrapper> wrapper;
};

TEST_F(AdMobWrapperTest, StartsTheSdkOnTheMainThreadAfterConsentAndLoads) {
  // Consent that isn't settled yet has to be in place before Start, because the wrapper keeps the
  // pointer it is given.
  consent = std::make_shared<testing::SettledConsent>(false);
  Start();
  loop.RunFor(2);
  // Setting the event thread doesn't wait for consent; initialising the SDK does.
  EXPECT_EQ(sdk->Journal().Names(), Lines{"SetRaiseAdEventsOnMainThread"});
  consent->Settle();
  ASSERT_TRUE(loop.RunUntil([&] { return wrapper->IsAOAReady(); }));
  EXPECT_EQ(sdk->Journal().Names(),
            (Lines{"SetRaiseAdEventsOnMainThread", "Initialize", "LoadAppOpenAd"}));
  EXPECT_TRUE(capture.Contains("AOA start init"));
  EXPECT_TRUE(capture.Contains("AOA finished init"));
  EXPECT_EQ(log.lines, Lines{"AppOpenLoadedSignal()"});
}

TEST_F(AdMobWrapperTest, FailedLoadsBackOffFromEightToSixtyFourSeconds) {
  // Load answers are used in order: five failures, one ad, then a failure for the replacement
  // requested by the show.
  for (int i = 0; i < 5; ++i) sdk->Script().QueueLoad("aoa", AdLoadOutcome::NoFill("offline", 0.1));
  sdk->Script().QueueLoad("aoa", AdLoadOutcome::Fill(0.1));
  sdk->Script().QueueLoad("aoa", AdLoadOutcome::NoFill("offline", 0.1));
  std::vector<double> failedAt;
  signals.bus->Subscribe<AppOpenLoadFailedSignal>(&failedAt,
                                                  [&] { failedAt.push_back(loop.Time()); });
  Start();
  // When each retry is requested, frame by frame.
  std::vector<double> loadedAt;
  // The waits total 8 + 16 + 32 + 64 + 64 = 184 s, so a limit of 200 s at 60 frames a second
  // leaves room and still ends the loop if retries stop.
  for (int frame = 0; frame < 60 * 200 && Loads() < 6; ++frame) {
    const std::size_t before = Loads();
    loop.Step(platform::TestLoop::kFrame);
    if (Loads() > before) loadedAt.push_back(loop.Time());
  }
  ASSERT_EQ(loadedAt.size(), 6u);
  ASSERT_EQ(failedAt.size(), 5u);
  const int waits[] = {8, 16, 32, 64, 64};
  for (int i = 0; i < 5; ++i) {
    // Load 0 follows no failure, so failure i is paired with load i + 1; the two frames allow for
    // a wait that ends between steps.
    EXPECT_NEAR(loadedAt[i + 1] - failedAt[i], waits[i], 2 * platform::TestLoop::kFrame) << i;
  }
  loop.RunFor(0.3);
  EXPECT_TRUE(wrapper->IsAOAReady());
  EXPECT_EQ(wrapper->CurrentAOASleepLoadingTime(), 8);  // reset by the success
  EXPECT_TRUE(capture.Contains("Failed to load the ad. (reason: offline), id: aoa"));

  // The shown ad's replacement fails: the wait starts again from 8 s.
  wrapper->ShowAOAAds();
  // Taken after the show, so it already includes the replacement request made within it. That
  // request fails after about 0.1 s, which puts the retry near 8.1 s: not within the first 8 s,
  // but within the next half second.
  const std::size_t before = Loads();
  loop.RunFor(8);
  EXPECT_EQ(Loads(), before);
  loop.RunFor(0.5);
  EXPECT_EQ(Loads(), before + 1);
}

TEST_F(AdMobWrapperTest, AnAdIsKeptForFourHoursThenReplaced) {
  Start();
  ASSERT_TRUE(loop.RunUntil([&] { return wrapper->IsAOAReady(); }));
  // Loop time and this clock are separate: moving it ages the ad without running any frame.
  clock->Advance(platform::TimeSpan::FromMinutes(239));
  EXPECT_TRUE(wrapper->IsAOAReady());
  EXPECT_EQ(Loads(), 1u);
  clock->Advance(platform::TimeSpan::FromMinutes(1));
  // At exactly 240 minutes the ad has expired. The question itself answers false and requests the
  // replacement, which becomes ready once the loop runs.
  EXPECT_FALSE(wrapper->IsAOAReady());
  EXPECT_EQ(Loads(), 2u);  // the expired ad is replaced, not reported as loaded
  EXPECT_FALSE(capture.Contains("AOA ads was already loaded"));
  ASSERT_TRUE(loop.RunUntil([&] { return wrapper->IsAOAReady(); }));
  EXPECT_EQ(Loads(), 2u);
}

TEST_F(AdMobWrapperTest, AShownAdIsNotReadyUntilItClosesAndTheNextLoadsAtOnce) {
  Start();
  ASSERT_TRUE(loop.RunUntil([&] { return wrapper->IsAOAReady(); }));
  sdk->Script().QueueShow("aoa", AdShowOutcome::Hold());
  wrapper->ShowAOAAds();
  EXPECT_EQ(Loads(), 2u);
  loop.RunFor(2);  // the next ad has loaded meanwhile
  EXPECT_TRUE(wrapper->IsShowingAOAAd());
  // The second ad is held by now; the first one being on screen is what keeps the answer false.
  EXPECT_FALSE(wrapper->IsAOAReady());
  sdk->Close();
  loop.RunFor(0.2);
  EXPECT_TRUE(wrapper->IsAOAReady());
  EXPECT_EQ(log.Starting("AppOpenFullScreen"), (Lines{"AppOpenFullScreenContentOpenedSignal()",
                                                      "AppOpenFullScreenContentClosedSignal()"}));
  const auto& revenue = analytics->Last<AdsRevenueEvent>();
  EXPECT_EQ(revenue.AdFormat, "AOA");
  EXPECT_EQ(revenue.AdUnit, "aoa");

  // With nothing held, a show still reports its end.
  wrapper->ShowAOAAds();
  // The first show uses the held ad, and the second comes before its replacement can answer, so
  // there is nothing to show.
  wrapper->ShowAOAAds();
  EXPECT_EQ(log.lines.back(), "AppOpenFullScreenContentFailedSignal()");
}

TEST_F(AdMobWrapperTest, RemovedAdsStopEveryLoad) {
  // The dummy service reads this preference, and one service reporting removal blocks the load.
  prefs->SetInt("EM_REMOVE_ADS", -1);
  Start();
  loop.RunFor(3);
  EXPECT_EQ(Loads(), 0u);
  EXPECT_FALSE(wrapper->IsAOAReady());
}

TEST_F(AdMobWrapperTest, DuplicateUnitIdsAreReportedAndLeaveOnlyAdMobOff) {
  auto& admob = config->mAdvertisingSettings.mAdMob;
  struct Case {
    const char* name;
    std::function<void()> author;
    const char* message;
  };
  const Case cases[] = {
      {"empty default among the custom ids",
       [&] {
         admob.mDefaultInterstitialAdId = AdId();
         admob.mCustomInterstitialAdIds.insert_or_assign(AdPlacement("BtnExit"), AdId());
       },
       "The default interstitial id is duplicated with custom interstitial Id"},
      {"two interstitial placements on one unit",
       [&] {
         admob.mCustomInterstitialAdIds.insert_or_assign(AdPlacement("BtnExit"), AdId("", "x"));
         admob.mCustomInterstitialAdIds.insert_or_assign(AdPlacement("BtnShop"), AdId("", "x"));
       },
       "There is duplicated interstitial admob ads service"},
      {"empty rewarded default among the custom ids",
       [&] {
         admob.mDefaultRewardedAdId = AdId();
         admob.mCustomRewardedAdIds.insert_or_assign(AdPlacement("replay"), AdId());
       },
       "The default rewarded id is duplicated with custom rewarded Id"},
      {"two rewarded placements on one unit",
       [&] {
         admob.mCustomRewardedAdIds.insert_or_assign(AdPlacement("replay"), AdId("", "y"));
         admob.mCustomRewardedAdIds.insert_or_assign(AdPlacement("unlock"), AdId("", "y"));
       },
       "There is duplicated Rewarded video admob ads service"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from the same settings: this copy is put back at the end of the round, and
    // the captured console text is cleared so a message can't come from an earlier case.
    const AdMobSettings authored = admob;
    c.author();
    capture.Clear();
    auto broken = Make();
    EXPECT_NO_THROW(broken->Initialize());
    EXPECT_TRUE(capture.Contains(c.message));
    loop.RunFor(1);
    // Initialize stopped at the id check, so not even the event-thread setting reached the SDK.
    EXPECT_TRUE(sdk->Journal().Calls().empty());
    admob = authored;
  }
  // A default id that is set passes the first check, even when a custom entry repeats it.
  admob.mCustomInterstitialAdIds.insert_or_assign(AdPlacement("BtnExit"), AdId("", "inter"));
  EXPECT_NO_THROW(Make()->VerifySetting());
}

}  // namespace
}  // namespace services
