/*
 * Runs AdMobAdService against a simulated Google Mobile Ads SDK and checks what callers can
 * observe: requests in the SDK's journal, signals in a log, analytics events and stored
 * preferences. A test scripts how the next load or show will turn out, calls the service, then
 * runs the test loop so that delayed SDK events arrive. Scripting has to come before the call it
 * affects. Helpers bring a full-screen ad to the ready state first, since a show uses up the ad
 * that was held.
 */
#include "services/ads/admob/ad_mob_ad_service.hpp"

#include <gtest/gtest.h>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/random.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/ads/admob/banner_ads_position_extensions.hpp"
#include "services/testing/ad_test_scope.hpp"
#include "services/testing/memory_player_prefs.hpp"
#include "services/testing/recording_analytics.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

using platform::sdk::AdLoadOutcome;
using platform::sdk::AdShowOutcome;
using platform::sdk::ads_mobile::AdPosition;
using platform::sdk::ads_mobile::AdSize;
using Lines = std::vector<std::string>;

class AdMobTest : public ::testing::Test, protected testing::AdTestScope {
 protected:
  AdMobTest() {
    // The unit ids are written into the config the service will share, before it is built. The
    // second value is the one a request carries here: "inter" comes back as ad_unit_id in the
    // journal.
    AdMobSettings& admob = config->mAdvertisingSettings.mAdMob;
    admob.mDefaultBannerAdId = AdId("", "banner");
    admob.mCollapsibleBannerAdId = AdId("", "collapsible");
    admob.mDefaultInterstitialAdId = AdId("", "inter");
    admob.mDefaultRewardedAdId = AdId("", "rewarded");
    sdk = std::make_shared<platform::sdk::ads_mobile::SimulatedMobileAds>(settings, loop);
    sdk->SetRaiseAdEventsOnMainThread(true);
    service = std::make_shared<AdMobAdService>(config, signals.bus, analytics, sdk, prefs,
                                               std::make_shared<platform::ManualMonotonicClock>(),
                                               std::make_shared<platform::SeededRandom>(5));
  }

  // ASSERT_TRUE returns from this helper only, so a load that never becomes ready is recorded as a
  // fatal failure while the calling test runs on.
  void LoadInterstitial(const std::string& place) {
    service->LoadInterstitialAd(place);
    ASSERT_TRUE(loop.RunUntil([&] { return service->IsInterstitialAdReady(place); }));
  }
  void LoadRewarded(const std::string& place) {
    service->LoadRewardAds(place);
    ASSERT_TRUE(loop.RunUntil([&] { return service->IsRewardedAdReady(place); }));
  }

  std::shared_ptr<testing::MemoryPlayerPrefs> prefs =
      std::make_shared<testing::MemoryPlayerPrefs>();
  std::shared_ptr<platform::sdk::ads_mobile::SimulatedMobileAds> sdk;
  std::shared_ptr<AdMobAdService> service;
};

TEST_F(AdMobTest, InterstitialsLoadOneAtATimeWithTheDefaultUnitAndThePlacementAsLabel) {
  service->LoadInterstitialAd("BtnExit");
  service->LoadInterstitialAd("BtnShop");  // in flight: not requested again
  // Readiness doesn't depend on the name asked for: the ad loaded for BtnExit also answers for a
  // placement that no load mentioned.
  ASSERT_TRUE(loop.RunUntil([&] { return service->IsInterstitialAdReady("anything"); }));
  const auto loads = sdk->Journal().Named("LoadInterstitialAd");
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].args["ad_unit_id"], "inter");
  EXPECT_EQ(log.lines, Lines{"InterstitialAdLoadedSignal(BtnExit)"});
  service->LoadInterstitialAd("BtnExit");  // held and showable: nothing
  EXPECT_EQ(sdk->Journal().Named("LoadInterstitialAd").size(), 1u);

  log.lines.clear();
  // Hold keeps the ad on screen until Close is called, which leaves room to load another ad during
  // the show.
  sdk->Script().QueueShow("inter", AdShowOutcome::Hold().Clicked());
  service->ShowInterstitialAd("BtnShop");
  loop.RunFor(0.2);
  // The next load completes while the ad is on screen; it does not end that show.
  LoadInterstitial("BtnExit");
  sdk->Close();
  loop.RunFor(0.2);
  // Show events carry BtnShop, the place of the show, although the ad had been loaded for BtnExit.
  EXPECT_EQ(log.lines,
            (Lines{"InterstitialAdDisplayedSignal(BtnShop)", "AdRevenueSignal(INTER)",
                   "InterstitialAdClickedSignal(BtnShop)", "InterstitialAdLoadedSignal(BtnExit)",
                   "InterstitialAdClosedSignal(BtnShop)"}));

  // Nothing to show, or an ad that fails to display: the show still ends.
  log.lines.clear();
  // This show takes the ad loaded during the previous one and loses it to the display failure, so
  // the BtnItem show that follows finds nothing held.
  sdk->Script().QueueShow("inter", AdShowOutcome::DisplayFail("broken"));
  service->ShowInterstitialAd("BtnExit");
  loop.RunFor(0.2);
  service->ShowInterstitialAd("BtnItem");
  EXPECT_EQ(log.lines, (Lines{"InterstitialAdDisplayedFailedSignal(BtnExit)",
                              "InterstitialAdDisplayedFailedSignal(BtnItem)"}));

  sdk->Script().QueueLoad("inter", AdLoadOutcome::NoFill("No fill", 0.1));
  service->LoadInterstitialAd("ShowItem");
  loop.RunFor(0.5);
  EXPECT_EQ(log.lines.back(), "InterstitialAdLoadFailedSignal(ShowItem)");
}

TEST_F(AdMobTest, RewardedRoadsEndWhenTheAdLeavesTheScreen) {
  struct Case {
    const char* name;
    AdShowOutcome show;
    bool closeWatched;
    // Signals and callback marks share one log, so these lists also fix when a callback runs:
    // after the closed signal on success, before it when the reward was missed.
    Lines expected;
  };
  const Case cases[] = {
      {"rewarded",
       AdShowOutcome::Hold(),
       true,
       {"RewardedAdDisplayedSignal(replay)", "AdRevenueSignal(REWARDED)",
        "RewardedAdCompletedSignal(replay)", "RewardedAdClosedSignal(replay)", "completed"}},
      {"closed early",
       AdShowOutcome::Hold(),
       false,
       {"RewardedAdDisplayedSignal(replay)", "AdRevenueSignal(REWARDED)",
        "RewardedSkippedSignal(replay)", "failed", "RewardedAdClosedSignal(replay)"}},
      {"display failed",
       AdShowOutcome::DisplayFail("broken"),
       false,
       {"RewardedSkippedSignal(replay)", "failed", "RewardedAdShowFailedSignal(replay)"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case uses up its ad, so a new one is loaded per round; the log is cleared afterwards to
    // leave out the loaded signal.
    LoadRewarded("");
    log.lines.clear();
    sdk->Script().QueueShow("rewarded", c.show);
    service->ShowRewardedAd(
        "replay", [&] { log.Mark("completed"); }, [&] { log.Mark("failed"); });
    loop.RunFor(0.2);
    if (c.closeWatched) {
      sdk->Close();
    } else {
      // When the display has failed the show is already over here, and the expected list shows
      // that this call adds nothing to it.
      sdk->Skip();
    }
    loop.RunFor(0.2);
    EXPECT_EQ(log.lines, c.expected);
  }
  // A paid impression is revenue only, never an eligibility.
  EXPECT_TRUE(log.Starting("RewardedAdEligible").empty());

  log.lines.clear();
  // The three cases consumed their ads and nothing was loaded since, so the failure callback and
  // the signal both come within the call.
  service->ShowRewardedAd(
      "x2_reward", [&] { log.Mark("completed"); }, [&] { log.Mark("failed"); });
  EXPECT_EQ(log.lines, (Lines{"failed", "RewardedAdShowFailedSignal(x2_reward)"}));
}

TEST_F(AdMobTest, RevenueIsReportedInThePaidCurrency) {
  sdk->Script().QueueLoad("inter", AdLoadOutcome::Fill(0.1).Revenue(0.0015, "EUR"));
  LoadInterstitial("");
  // Loaded for an empty place and shown for BtnExit: the revenue event must name the place of the
  // show.
  service->ShowInterstitialAd("BtnExit");
  loop.RunFor(0.2);
  const auto& revenue = analytics->Last<AdsRevenueEvent>();
  EXPECT_EQ(revenue.AdsRevenueSourceId, "admob_sdk");
  EXPECT_EQ(revenue.AdNetwork, "AdMob");
  EXPECT_EQ(revenue.AdUnit, "inter");
  EXPECT_EQ(revenue.AdFormat, "INTER");
  EXPECT_EQ(revenue.NetworkPlacement, "BtnExit");
  EXPECT_EQ(revenue.Placement, std::nullopt);
  EXPECT_DOUBLE_EQ(revenue.Revenue, 0.0015);
  EXPECT_EQ(revenue.Currency, "EUR");
}

TEST_F(AdMobTest, OneBannerViewIsMovedNotRemade) {
  service->ShowBannerAd(BannerAdsPosition::Bottom, 320, 50);
  // The second call changes the position alone: the view stays 320 by 50 although 728 by 90 is
  // asked for.
  service->ShowBannerAd(BannerAdsPosition::Top, 728, 90);
  const auto views = sdk->BannerViews();
  ASSERT_EQ(views.size(), 1u);
  EXPECT_EQ(views[0].position, AdPosition::Top);
  EXPECT_EQ(views[0].size, (AdSize{320, 50}));
  loop.RunFor(2);
  // Two shows but a single loaded signal, so moving the view did not load it again.
  EXPECT_EQ(log.Starting("BannerAdLoaded"), Lines{"BannerAdLoadedSignal(BANNER)"});
  service->DestroyBannerAd();
  EXPECT_TRUE(sdk->BannerViews().empty());

  EXPECT_EQ(BannerAdsPositionExtensions::ToAdMobAdPosition(BannerAdsPosition::BottomRight),
            AdPosition::BottomRight);
  // Numbers that match no named position fall back to Bottom instead of failing.
  for (int outside : {6, -1}) {
    EXPECT_EQ(
        BannerAdsPositionExtensions::ToAdMobAdPosition(static_cast<BannerAdsPosition>(outside)),
        AdPosition::Bottom);
  }
}

TEST_F(AdMobTest, CollapsibleRequestsCarryTheirSideAndKeepTheirRequestId) {
  // The first argument decides the request id: false keeps the current one, so loads 0 and 1 share
  // it, while true makes load 2 carry a different one.
  service->ShowCollapsibleBannerAd(false, BannerAdsPosition::BottomLeft);
  service->ShowCollapsibleBannerAd(false, BannerAdsPosition::Bottom);
  service->ShowCollapsibleBannerAd(true, BannerAdsPosition::Bottom);
  const auto loads = sdk->Journal().Named("BannerView.LoadAd");
  ASSERT_EQ(loads.size(), 3u);
  EXPECT_EQ(loads[0].args["extras"]["collapsible"], "top");
  EXPECT_EQ(loads[1].args["extras"]["collapsible"], "bottom");
  EXPECT_EQ(loads[0].args["extras"]["collapsible_request_id"],
            loads[1].args["extras"]["collapsible_request_id"]);
  EXPECT_NE(loads[1].args["extras"]["collapsible_request_id"],
            loads[2].args["extras"]["collapsible_request_id"]);
  EXPECT_EQ(loads[0].args["extras"]["collapsible_request_id"].get<std::string>().size(), 36u);
  EXPECT_EQ(sdk->BannerViews().size(), 1u);

  platform::ConsoleCapture capture;
  // The id is read at the time of the call, so clearing it after the service was built is enough
  // to reach the empty-id message.
  config->mAdvertisingSettings.mAdMob.mCollapsibleBannerAdId = AdId();
  service->ShowCollapsibleBannerAd(true, BannerAdsPosition::Bottom);
  EXPECT_TRUE(capture.Contains("CollapsibleBannerAdId is null or empty"));
  service->DestroyCollapsibleBannerAd();
  EXPECT_TRUE(capture.Contains("vantorlog: DestroyCollapsibleBannerAd"));
}

TEST_F(AdMobTest, RemovedAdsAreMarkedUnderTheirOwnKey) {
  EXPECT_FALSE(service->IsRemoveAds());
  service->RemoveAds();
  EXPECT_EQ(prefs->GetInt("ADMOB_REMOVE_ADS"), 1);
  EXPECT_TRUE(service->IsRemoveAds());
}

}  // namespace
}  // namespace services
