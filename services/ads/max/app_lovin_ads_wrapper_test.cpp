/*
 * Runs the service against a simulated SDK and checks two records: the ordered signal lines in log
 * and the SDK calls in the journal. The fixture fills the settings and builds the SDK, a test may
 * then adjust settings or queue outcomes per unit, and Start brings the service and the revenue
 * tracker up. After that a test advances the loop by hand, so the timing of loads, shows and
 * retries is part of what is checked. Outcomes meant for the loads of set-up must be queued before
 * Start.
 */
#include "services/ads/max/app_lovin_ads_wrapper.hpp"

#include <gtest/gtest.h>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/ads_max/simulated_max_sdk.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/ads/max/applovin_ad_revenue_tracker.hpp"
#include "services/testing/ad_test_scope.hpp"
#include "services/testing/memory_player_prefs.hpp"
#include "services/testing/recording_analytics.hpp"
#include "services/testing/settled_consent.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

using platform::sdk::AdLoadOutcome;
using platform::sdk::AdShowOutcome;
using platform::sdk::ads_max::MaxAdPosition;
using Lines = std::vector<std::string>;

AdId Id(const char* text) { return AdId("", text); }

// The config, settings, loop, signals, log and analytics used below come from AdTestScope. Being a
// base class, it is built before this fixture's members and constructor body, which rely on it.
class MaxTest : public ::testing::Test, protected testing::AdTestScope {
 protected:
  MaxTest() {
    AppLovinSettings& max = config->mAdvertisingSettings.mAppLovin;
    max.mSDKKey = "sdk-key";
    max.mDefaultBannerAdId = Id("banner");
    max.mDefaultInterstitialAdId = Id("inter");
    max.mDefaultRewardedAdId = Id("rewarded");
    max.mAOAAdId = Id("aoa");
    // The named placements get units that differ from the defaults, so the journal and signals
    // show which unit served a request.
    max.mCustomInterstitialAdIds.insert_or_assign(AdPlacement("BtnExit"), Id("inter-exit"));
    max.mCustomRewardedAdIds.insert_or_assign(AdPlacement("replay"), Id("rewarded-replay"));
    // Both placements share one unit on purpose; the MREC test expects a single view for them.
    max.mRECAdIds.insert_or_assign(AdPlacement("Home_Screen"), Id("mrec"));
    max.mRECAdIds.insert_or_assign(AdPlacement("Settings"), Id("mrec"));
    // Set before the simulated SDK is built from these settings. The short waits in the tests
    // depend on them: 0.2 s is too short for an ordinary 1 s load.
    settings.sdkInitSeconds = 0.5;
    settings.adLoadSeconds = 1.0;
    // Built here rather than in Start, so a test can queue outcomes before the first load.
    sdk = std::make_shared<platform::sdk::ads_max::SimulatedMaxSdk>(settings, loop);
  }

  // A failed ASSERT here leaves only this helper, not the test that called it.
  void Start() {
    service = std::make_shared<AppLovinAdsWrapper>(std::make_shared<framework::LogService>(),
                                                   signals.bus, config, sdk, prefs, consent);
    revenueTracker = std::make_shared<ApplovinAdRevenueTracker>(analytics, signals.bus, sdk);
    service->Initialize();
    // Subscribed before the loop runs, so no paid impression can come before the tracker listens.
    revenueTracker->Initialize();
    ASSERT_TRUE(loop.RunUntil([&] { return service->IsAdsInitialized(); }));
  }

  // Runs until the unit's ad is ready.
  void LoadUntilReady(const std::string& place, bool rewarded) {
    // Waits on readiness itself rather than on a signal, so the log can be cleared afterwards
    // without losing anything the wait needs.
    if (rewarded) {
      service->LoadRewardAds(place);
      ASSERT_TRUE(loop.RunUntil([&] { return service->IsRewardedAdReady(place); }));
    } else {
      service->LoadInterstitialAd(place);
      ASSERT_TRUE(loop.RunUntil([&] { return service->IsInterstitialAdReady(place); }));
    }
  }

  std::shared_ptr<testing::MemoryPlayerPrefs> prefs =
      std::make_shared<testing::MemoryPlayerPrefs>();
  std::shared_ptr<testing::SettledConsent> consent = std::make_shared<testing::SettledConsent>();
  std::shared_ptr<platform::sdk::ads_max::SimulatedMaxSdk> sdk;
  std::shared_ptr<AppLovinAdsWrapper> service;
  std::shared_ptr<ApplovinAdRevenueTracker> revenueTracker;
};

TEST_F(MaxTest, NothingReachesTheSdkBeforeConsentIsSettled) {
  consent = std::make_shared<testing::SettledConsent>(false);
  // Start is not used here because it would wait for an initialisation that cannot happen yet.
  service = std::make_shared<AppLovinAdsWrapper>(std::make_shared<framework::LogService>(),
                                                 signals.bus, config, sdk, prefs, consent);
  service->Initialize();
  // Ten times the 0.5 s initialisation time, so an empty journal means the service is waiting for
  // consent and not merely slow.
  loop.RunFor(5);
  EXPECT_TRUE(sdk->Journal().Calls().empty());
  EXPECT_FALSE(service->IsAdsInitialized());
  consent->Settle();
  ASSERT_TRUE(loop.RunUntil([&] { return service->IsAdsInitialized(); }));
  const Lines names = sdk->Journal().Names();
  // Fatal on failure, because the indexed reads below need two entries. More may follow, as set-up
  // makes its own SDK calls.
  ASSERT_GE(names.size(), 2u);
  EXPECT_EQ(names[0], "SetSdkKey");
  EXPECT_EQ(names[1], "InitializeSdk");
}

TEST_F(MaxTest, InterstitialRoadsFromLoadToClose) {
  Start();
  // No load is requested: set-up loads the default placement by itself.
  ASSERT_TRUE(loop.RunUntil([&] { return service->IsInterstitialAdReady(""); }));
  EXPECT_EQ(log.Starting("InterstitialAdLoaded"), Lines{"InterstitialAdLoadedSignal()"});

  // A named placement uses only its own unit.
  EXPECT_FALSE(service->IsInterstitialAdReady("BtnExit"));
  LoadUntilReady("BtnExit", false);
  log.lines.clear();
  // Hold keeps the ad on screen until Close, so the signals of the open ad can be checked apart
  // from those of closing.
  sdk->Script().QueueShow("inter-exit", AdShowOutcome::Hold().Clicked());
  service->ShowInterstitialAd("BtnExit");
  loop.RunFor(0.2);
  EXPECT_EQ(log.lines, (Lines{"InterstitialAdDisplayedSignal(BtnExit)", "AdRevenueSignal(INTER)",
                              "InterstitialAdClickedSignal(BtnExit)"}));
  // Queued before Close, because the hidden callback starts the reload straight away and would
  // otherwise take the default outcome. The 0.1 lets the failure arrive within the 0.2 s run.
  sdk->Script().QueueLoad("inter-exit", AdLoadOutcome::NoFill("No fill", 0.1));
  sdk->Close();
  loop.RunFor(0.2);
  EXPECT_EQ(log.Starting("InterstitialAdClosed"), Lines{"InterstitialAdClosedSignal(BtnExit)"});
  // The reload after the close found no fill: reported with the unit id.
  EXPECT_EQ(log.Starting("InterstitialAdLoadFailed"),
            Lines{"InterstitialAdLoadFailedSignal(inter-exit)"});
  // This event comes from the revenue tracker, not from the service under test.
  const auto& revenue = analytics->Last<AdsRevenueEvent>();
  EXPECT_EQ(revenue.AdsRevenueSourceId, "applovin_max_sdk");
  EXPECT_EQ(revenue.AdUnit, "inter-exit");
  EXPECT_EQ(revenue.Placement, "BtnExit");
  EXPECT_EQ(revenue.Currency, "USD");
  // The closed placement loads its next ad.
  EXPECT_EQ(sdk->Journal().Named("LoadInterstitial").back().args["ad_unit_id"], "inter-exit");

  // A placement without a unit, and an ad that fails to display, still end the show.
  log.lines.clear();
  // With no unit the SDK is never asked, so the signal fires inside the call and the loop need not
  // run.
  service->ShowInterstitialAd("BtnShop");
  EXPECT_EQ(log.lines, Lines{"InterstitialAdDisplayedFailedSignal(BtnShop)"});
  // Here a unit exists and the SDK refuses the show, so the signal arrives through the
  // display-failed callback.
  sdk->Script().QueueShow("inter", AdShowOutcome::DisplayFail("broken"));
  service->ShowInterstitialAd("");
  loop.RunFor(0.2);
  EXPECT_EQ(log.lines.back(), "InterstitialAdDisplayedFailedSignal()");
}

TEST_F(MaxTest, RewardedRoadsRunTheCallbacksBeforeTheirSignalsAndCloseLast) {
  Start();
  LoadUntilReady("replay", true);
  log.lines.clear();
  sdk->Script().QueueShow("rewarded-replay", AdShowOutcome::Hold());
  service->ShowRewardedAd(
      "replay", [&] { log.Mark("completed"); }, [&] { log.Mark("failed"); });
  loop.RunFor(0.2);
  EXPECT_EQ(log.lines, (Lines{"RewardedAdDisplayedSignal(replay)", "AdRevenueSignal(REWARDED)"}));
  // Close ends the ad with the reward earned; Skip, used further down, ends it without.
  sdk->Close();
  loop.RunFor(0.2);
  // The hidden callback takes the kept callback first, then fires the outcome, then the closed
  // signal.
  EXPECT_EQ(log.lines,
            (Lines{"RewardedAdDisplayedSignal(replay)", "AdRevenueSignal(REWARDED)", "completed",
                   "RewardedAdCompletedSignal(replay)", "RewardedAdClosedSignal(replay)"}));

  // Skipped: the failure callback, then the skipped signal. A second show while one is on
  // screen replaces the kept pair and, failing to display, answers its own caller.
  LoadUntilReady("replay", true);
  log.lines.clear();
  sdk->Script().QueueShow("rewarded-replay", AdShowOutcome::Hold());
  service->ShowRewardedAd(
      "replay", [&] { log.Mark("first completed"); }, [&] { log.Mark("first failed"); });
  // The first ad still holds the screen, so this show fails to display. That failure takes the
  // second pair, which leaves none for the later Skip.
  service->ShowRewardedAd(
      "replay", [&] { log.Mark("completed"); }, [&] { log.Mark("failed"); });
  loop.RunFor(0.2);
  sdk->Skip();
  loop.RunFor(0.2);
  EXPECT_TRUE(log.Starting("first").empty());
  // One "failed" although two things went wrong: the display failure used up the callback, and the
  // skip adds only its signals. The show-failed signal carries the unit id, the others the
  // placement.
  EXPECT_EQ(log.lines, (Lines{"RewardedAdDisplayedSignal(replay)", "AdRevenueSignal(REWARDED)",
                              "failed", "RewardedAdShowFailedSignal(rewarded-replay)",
                              "RewardedSkippedSignal(replay)", "RewardedAdClosedSignal(replay)"}));
}

TEST_F(MaxTest, ARewardedShowThatCannotProceedRunsTheFailurePathOnce) {
  Start();
  ASSERT_TRUE(loop.RunUntil([&] { return service->IsRewardedAdReady(""); }));
  log.lines.clear();
  sdk->Script().QueueShow("rewarded", AdShowOutcome::DisplayFail("broken"));
  // A counter rather than a log mark, so a second run of the callback would show as 2.
  int failed = 0;
  service->ShowRewardedAd(
      "", [&] { log.Mark("completed"); }, [&] { ++failed; });
  loop.RunFor(0.2);
  EXPECT_EQ(failed, 1);
  // A display failure of a rewarded ad is labelled with the unit id.
  EXPECT_EQ(log.lines, Lines{"RewardedAdShowFailedSignal(rewarded)"});

  // No unit for the placement: at once.
  service->ShowRewardedAd(
      "x2_reward", [&] { log.Mark("completed"); }, [&] { ++failed; });
  // Already 2 without running the loop, since the missing unit is answered inside the call. With
  // no unit to name, the signal below carries the placement.
  EXPECT_EQ(failed, 2);
  EXPECT_EQ(log.lines.back(), "RewardedAdShowFailedSignal(x2_reward)");
}

TEST_F(MaxTest, BannersAreRecreatedOnlyWhenTheAnchorOrSizeChanges) {
  // Changed before Start so that the banner is created with the flag off; the extra parameter
  // below shows it reached the SDK.
  config->mAdvertisingSettings.mAppLovin.isAdaptiveBanner = false;
  Start();
  service->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
  service->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
  EXPECT_EQ(sdk->Journal().Named("CreateBanner").size(), 1u);
  EXPECT_EQ(sdk->Journal().Named("ShowBanner").size(), 2u);
  auto view = sdk->AdView("banner");
  ASSERT_TRUE(view);
  EXPECT_EQ(view->position, MaxAdPosition::BottomCenter);
  EXPECT_EQ(view->extraParameters.at("adaptive_banner"), "false");
  EXPECT_EQ(view->width, 320.0f);
  EXPECT_EQ(view->backgroundColor, (platform::sdk::ads_max::MaxColor{1, 1, 1, 0}));

  // Only the position changes, which is enough for a second creation.
  service->ShowBannerAd(BannerAdsPosition::Top, 320, 50);
  EXPECT_EQ(sdk->Journal().Named("CreateBanner").size(), 2u);
  EXPECT_EQ(sdk->AdView("banner")->position, MaxAdPosition::TopCenter);
  loop.RunFor(2);
  // The loop had not run between the two creations, so one loaded signal is expected and not one
  // for each.
  EXPECT_EQ(log.Starting("BannerAdLoaded").size(), 1u);

  service->RemoveAds();
  EXPECT_EQ(prefs->GetInt("EM_REMOVE_ADS"), -1);
  service->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
  // Still 2 from before the removal: the show after RemoveAds created nothing.
  EXPECT_EQ(sdk->Journal().Named("CreateBanner").size(), 2u);
  // Full-screen ads of this service still show when asked for.
  ASSERT_TRUE(service->IsInterstitialAdReady(""));
  service->ShowInterstitialAd("");
  loop.RunFor(0.2);
  EXPECT_EQ(log.Starting("InterstitialAdDisplayed"), Lines{"InterstitialAdDisplayedSignal()"});
}

TEST_F(MaxTest, AppOpenIsNotReadyWhileShownAndLoadsTheNextAtOnce) {
  Start();
  ASSERT_TRUE(loop.RunUntil([&] { return service->IsAOAReady(); }));
  EXPECT_EQ(log.Starting("AppOpenLoaded"), Lines{"AppOpenLoadedSignal(aoa)"});
  sdk->Script().QueueShow("aoa", AdShowOutcome::Hold());
  service->ShowAOAAds();
  // The first load came from set-up. The loop has not run since the show, so the second was
  // requested inside ShowAOAAds.
  EXPECT_EQ(sdk->Journal().Named("LoadAppOpenAd").size(), 2u);  // the next, at once
  loop.RunFor(2);                                               // the next ad has loaded meanwhile
  EXPECT_TRUE(service->IsShowingAOAAd());
  // The SDK has the next ad by now, after 2 s against a 1 s load; the ad on screen is what keeps
  // this false.
  EXPECT_FALSE(service->IsAOAReady());
  sdk->Close();
  loop.RunFor(0.2);
  EXPECT_FALSE(service->IsShowingAOAAd());
  // Only 0.2 s after the close, less than a load takes, so this is the ad that loaded during the
  // show.
  EXPECT_TRUE(service->IsAOAReady());
  EXPECT_EQ(log.Starting("AppOpenFullScreen"), (Lines{"AppOpenFullScreenContentOpenedSignal(aoa)",
                                                      "AppOpenFullScreenContentClosedSignal()"}));
}

TEST_F(MaxTest, MrecUnitsAreCreatedOnceAndRetriedWithABackOff) {
  // Two failures: the first meets the load that comes with creating the view, the second meets the
  // first retry. The retry after that succeeds.
  sdk->Script().QueueLoad("mrec", AdLoadOutcome::NoFill("offline", 0.1));
  sdk->Script().QueueLoad("mrec", AdLoadOutcome::NoFill("offline", 0.1));
  Start();
  EXPECT_EQ(sdk->Journal().Named("CreateMRec").size(), 1u);
  loop.RunFor(1);
  EXPECT_EQ(log.Starting("MRec"), Lines{"MRecAdLoadFailedSignal(mrec)"});
  EXPECT_TRUE(sdk->Journal().Named("LoadMRec").empty());  // not at once
  // The checks fall at 1, 8.5, 23.5 and 25.5 s after start-up, with 0, 1, 1 and 2 retries
  // expected. Changing one run length shifts all the later checks.
  loop.RunFor(7.5);
  EXPECT_EQ(sdk->Journal().Named("LoadMRec").size(), 1u);
  loop.RunFor(15);
  EXPECT_EQ(sdk->Journal().Named("LoadMRec").size(), 1u);  // the second wait is 16 s
  loop.RunFor(2);
  EXPECT_EQ(sdk->Journal().Named("LoadMRec").size(), 2u);
  loop.RunFor(2);
  EXPECT_EQ(log.Starting("MRecAdLoaded"), Lines{"MRecAdLoadedSignal(mrec)"});

  service->HideAllMREC();
  EXPECT_EQ(log.lines.back(), "MRecAdDismissedSignal(mrec)");
  // Hiding keeps the view in the SDK, only no longer visible.
  EXPECT_FALSE(sdk->AdView("mrec")->visible);
}

TEST_F(MaxTest, DisposeRemovesEveryHandler) {
  Start();
  service->Dispose();
  // The tracker has handlers of its own, which its destructor removes; left in place, they could
  // still add revenue lines to the log.
  revenueTracker.reset();
  log.lines.clear();
  // Long enough for loads begun at set-up to finish, so a handler left behind would have written a
  // line.
  loop.RunFor(3);
  service->LoadInterstitialAd("BtnExit");
  loop.RunFor(3);
  EXPECT_TRUE(log.lines.empty());
  // Readiness is asked of the SDK and not derived from callbacks, so loading still works after
  // Dispose while no signal is fired.
  EXPECT_TRUE(service->IsInterstitialAdReady("BtnExit"));
}

}  // namespace
}  // namespace services
