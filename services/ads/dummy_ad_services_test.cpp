/*
 * Checks the dummy ad services through what they leave behind, namely captured console lines and
 * the stored prefs, and checks which fields the ad signals carry when built from few arguments.
 */
#include <gtest/gtest.h>

#include "framework/log_service.hpp"
#include "platform/core/console.hpp"
#include "services/ads/ad_signals.hpp"
#include "services/ads/dummy_ad_service_iml.hpp"
#include "services/ads/dummy_aoa_ad_service_iml.hpp"
#include "services/testing/memory_player_prefs.hpp"

namespace services {
namespace {

TEST(DummyAdServiceIml, HasEveryAdAndRunsTheCompletionBeforeItsLogLine) {
  // Kept by the test as well as the service, so the stored value can be read directly below.
  auto prefs = std::make_shared<testing::MemoryPlayerPrefs>();
  DummyAdServiceIml dummy(std::make_shared<framework::LogService>(), prefs);
  platform::ConsoleCapture capture;
  EXPECT_EQ(dummy.AdPlatform(), "Dummy");
  EXPECT_TRUE(dummy.IsRewardedAdReady("any") && dummy.IsInterstitialAdReady("any"));

  // An empty completion callback is allowed: the log then ends in "nothing", and the failure
  // callback must still not run.
  dummy.ShowRewardedAd("x2_reward", nullptr, [] { FAIL() << "never fails"; });
  EXPECT_TRUE(capture.Contains("Dummy show Reward ad at x2_reward then do nothing"));
  std::size_t linesAtCompletion = 0;
  // Records the line count at the moment of completion. One more line afterwards proves that the
  // callback ran before the log call; the other order would leave both counts equal.
  dummy.ShowRewardedAd(
      "replay", [&] { linesAtCompletion = capture.Entries().size(); }, nullptr);
  EXPECT_EQ(capture.Entries().size(), linesAtCompletion + 1);

  dummy.ShowBannerAd(BannerAdsPosition::TopLeft, 320, 50);
  EXPECT_TRUE(capture.Contains("Dummy show banner ad ay TopLeft"));
  EXPECT_FALSE(dummy.IsRemoveAds());
  dummy.RemoveAds();
  EXPECT_EQ(prefs->GetInt("EM_REMOVE_ADS"), -1);
  EXPECT_TRUE(dummy.IsRemoveAds());

  DummyAOAAdServiceIml aoa(std::make_shared<framework::LogService>());
  EXPECT_TRUE(aoa.IsAOAReady());
}

TEST(AdSignals, ASignalWithoutAdInfoCarriesNone) {
  // Built from the place alone, so the info pointer stays null and listeners must expect that.
  EXPECT_EQ(InterstitialAdDisplayedFailedSignal("BtnExit").AdInfo, nullptr);
  const RewardedAdLoadFailedSignal failed("empty", "no fill", 12.5f);
  EXPECT_EQ(failed.Message, "no fill");
  EXPECT_FLOAT_EQ(failed.LoadingTime, 12.5f);
  auto info = std::make_shared<AdInfo>("admob_sdk", "unit", "REWARDED", std::nullopt, std::nullopt,
                                       0, "USD");
  const RewardedAdShowFailedSignal showFailed("replay", "busy", info);
  EXPECT_EQ(showFailed.AdInfo->AdFormat, "REWARDED");
  EXPECT_EQ(InterstitialAdLoadedSignal("BtnExit", 40, info).LoadingMilis, 40);
}

}  // namespace
}  // namespace services
