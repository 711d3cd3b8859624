/*
 * Drives a SimulatedMaxSdk on a TestLoop and checks which callbacks arrive, in what order and
 * after what delay. The usual path is to queue scripted outcomes for an ad unit, make the SDK
 * call, advance the loop, then compare the recorded callbacks and the SDK's own state. A queued
 * outcome serves one load or show; when nothing is queued, these tests count on a load being
 * filled within 1.1 s. Calls alone deliver nothing to the log, so a check made before the loop
 * runs sees the old entries.
 */
#include "platform/sdk/ads_max/simulated_max_sdk.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"

namespace platform::sdk::ads_max {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Gives each test an SDK that is already initialised and one log shared by interstitial and
// rewarded callbacks, so that order can be compared across both formats.
class SimulatedMaxSdkTest : public ::testing::Test {
 protected:
  // The key has to be set before InitializeSdk, which does not initialise without one. EXPECT is
  // used because GoogleTest's fatal assertions cannot be used in a constructor.
  SimulatedMaxSdkTest() {
    max.SetSdkKey("test-key");
    max.InitializeSdk();
    EXPECT_TRUE(loop.RunUntil([&] { return max.IsInitialized(); }));
    Watch(max.Events().interstitial);
    Watch(max.Events().rewarded);
  }

  // Records each full-screen callback as "<callback> <placement>".
  void Watch(MaxFullScreenAdEvents& events) {
    // The inner lambda copies `name`, since the parameter is gone once `note` returns. Load
    // callbacks carry an empty placement here, so a load is logged as "loaded " with a trailing
    // space.
    auto note = [this](std::string name) {
      return [this, name](const std::string&, const MaxAdInfo& info) {
        log.push_back(name + " " + info.placement);
      };
    };
    events.loaded.Add(note("loaded"));
    events.displayed.Add(note("displayed"));
    events.clicked.Add(note("clicked"));
    events.hidden.Add(note("hidden"));
    events.revenuePaid.Add(note("revenue"));
    // Failures are logged by their message instead of a placement, so a test can tell the reasons
    // apart.
    events.loadFailed.Add([this](const std::string&, const MaxErrorInfo& error) {
      log.push_back("load failed " + error.message);
    });
    events.displayFailed.Add(
        [this](const std::string&, const MaxErrorInfo& error, const MaxAdInfo&) {
          log.push_back("display failed " + error.message);
        });
    events.receivedReward.Add([this](const std::string&, const MaxReward&, const MaxAdInfo& info) {
      log.push_back("reward " + info.placement);
    });
  }

  // Brings a unit to the ready state and clears the log, so that a test's expectations start at
  // its show. Any format other than Rewarded is loaded as an interstitial. A failed ASSERT returns
  // from this helper only; the calling test goes on.
  void LoadReady(const std::string& unit, AdFormat format = AdFormat::Interstitial) {
    if (format == AdFormat::Rewarded) {
      max.LoadRewardedAd(unit);
      ASSERT_TRUE(loop.RunUntil([&] { return max.IsRewardedAdReady(unit); }));
    } else {
      max.LoadInterstitial(unit);
      ASSERT_TRUE(loop.RunUntil([&] { return max.IsInterstitialReady(unit); }));
    }
    log.clear();
  }

  // Must stay above `max`: members are built in declaration order and `max` is constructed with
  // the loop. Destruction runs in reverse, so the loop also outlives the SDK.
  TestLoop loop;
  SimulatedMaxSdk max{SimulationSettings{}, loop};
  std::vector<std::string> log;
};

// Makes two attempts on one SDK: the first has no key and must stay uninitialised, the second has
// one and must finish after the configured delay.
TEST(SimulatedMaxSdk, InitialisesAfterItsDelayOnlyWithAKeyThatIsNeverRecorded) {
  TestLoop loop;
  ConsoleCapture console;
  SimulationSettings settings;
  settings.sdkInitSeconds = 2.0;
  SimulatedMaxSdk max(settings, loop);

  max.InitializeSdk();
  loop.RunFor(5.0);
  EXPECT_FALSE(max.IsInitialized());
  EXPECT_TRUE(console.Contains("without an SDK key"));

  max.LoadInterstitial("inter");  // before initialisation: ignored
  max.SetSdkKey("max-secret-key");
  max.InitializeSdk();
  // 1.9 s is just short of the 2.0 s delay, and the next 0.2 s brings the total to 2.1 s, so the
  // two checks bracket the moment of initialisation.
  loop.RunFor(1.9);
  EXPECT_FALSE(max.IsInitialized());
  loop.RunFor(0.2);
  EXPECT_TRUE(max.IsInitialized());
  // Leaves time for an answer to the early load, to show that it was dropped and not merely
  // postponed until initialisation.
  loop.RunFor(3.0);
  EXPECT_FALSE(max.IsInterstitialReady("inter"));

  // The ignored load is journaled too: the journal lists the calls made, not the calls that had an
  // effect.
  EXPECT_THAT(max.Journal().Names(),
              ElementsAre("InitializeSdk", "LoadInterstitial", "SetSdkKey", "InitializeSdk"));
  for (const auto& call : max.Journal().Calls()) {
    EXPECT_EQ(call.args.dump().find("max-secret-key"), std::string::npos) << call.name;
  }
  EXPECT_EQ(max.Journal().Named("SetSdkKey")[0].args["sdk_key"], "<redacted>");
  EXPECT_FALSE(console.Contains("max-secret-key"));
}

TEST(SimulatedMaxSdk, NeverInitialisesWhenScriptedSo) {
  TestLoop loop;
  SimulatedMaxSdk max{SimulationSettings{}, loop};
  // An empty optional in place of a delay means that initialisation never completes, even with a
  // valid key.
  max.ScriptInitialization(std::nullopt);
  max.SetSdkKey("key");
  max.InitializeSdk();
  loop.RunFor(60.0);
  EXPECT_FALSE(max.IsInitialized());
}

// Follows one interstitial from load to close and pins the values passed along as well as the
// callback order.
TEST_F(SimulatedMaxSdkTest, FilledInterstitialShowsWithTheSdkCallbackOrder) {
  max.Script().QueueLoad("inter", AdLoadOutcome::Fill(0.5).Revenue(0.02).Network("NetA", "p-7"));
  max.Script().QueueShow("inter", AdShowOutcome::Complete(2.0).Clicked());
  MaxAdInfo loaded;
  max.Events().interstitial.loaded.Add(
      [&](const std::string&, const MaxAdInfo& info) { loaded = info; });

  max.LoadInterstitial("inter");
  // The scripted latency is 0.5 s: at 0.45 s the ad must not be ready, at 0.55 s it must be. The
  // callback then reports the same latency as 500 ms.
  loop.RunFor(0.45);
  EXPECT_FALSE(max.IsInterstitialReady("inter"));
  loop.RunFor(0.1);
  ASSERT_TRUE(max.IsInterstitialReady("inter"));
  EXPECT_EQ(loaded.adUnitIdentifier, "inter");
  EXPECT_EQ(loaded.adFormat, "INTER");
  EXPECT_EQ(loaded.networkName, "NetA");
  EXPECT_EQ(loaded.networkPlacement, "p-7");
  EXPECT_EQ(loaded.placement, "");
  EXPECT_DOUBLE_EQ(loaded.revenue, 0.02);
  EXPECT_EQ(loaded.latencyMillis, 500);
  // Drops the "loaded " entry so that the checks below see the show's callbacks alone.
  log.clear();

  max.ShowInterstitial("inter", "BtnExit", "");
  // The ad is used up inside the call itself, before its first callback has been delivered.
  EXPECT_FALSE(max.IsInterstitialReady("inter"));
  EXPECT_THAT(log, IsEmpty());  // nothing inside the call
  loop.Step(TestLoop::kFrame);
  EXPECT_THAT(log, ElementsAre("displayed BtnExit", "revenue BtnExit", "clicked BtnExit"));
  auto shown = max.ShownFullScreenAd();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->format, AdFormat::Interstitial);
  EXPECT_EQ(shown->placement, "BtnExit");
  EXPECT_EQ(shown->show, 1u);
  EXPECT_EQ(shown->closeAfterSeconds, std::optional<double>(2.0)) << "as the script says";

  // The ad closes 2.0 s after it is shown. After 1.9 s the log still holds three entries; 0.2 s
  // later "hidden" is the fourth.
  loop.RunFor(1.9);
  EXPECT_EQ(log.size(), 3u);
  loop.RunFor(0.2);
  EXPECT_THAT(log, ElementsAre("displayed BtnExit", "revenue BtnExit", "clicked BtnExit",
                               "hidden BtnExit"));
  EXPECT_FALSE(max.ShownFullScreenAd());
}

TEST_F(SimulatedMaxSdkTest, RewardedGrantsItsRewardOnlyWhenWatched) {
  struct Case {
    const char* name;
    AdShowOutcome outcome;
    // A pointer to member function lets the table choose Close or Skip for each case.
    bool (SimulatedMaxSdk::*player)();  // how the player ends it; null: it ends by itself
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"closed by the player after watching",
       AdShowOutcome::Hold(),
       &SimulatedMaxSdk::Close,
       {"displayed x2", "revenue x2", "reward x2", "hidden x2"}},
      {"skipped by the player",
       AdShowOutcome::Hold(),
       &SimulatedMaxSdk::Skip,
       {"displayed x2", "revenue x2", "hidden x2"}},
      {"completes by itself",
       AdShowOutcome::Complete(1.0),
       nullptr,
       {"displayed x2", "revenue x2", "reward x2", "hidden x2"}},
      {"skips by itself",
       AdShowOutcome::Skip(1.0),
       nullptr,
       {"displayed x2", "revenue x2", "hidden x2"}},
  };
  // The cases share one SDK and one unit. A show uses up its ad, so each round loads a new one,
  // and LoadReady also clears the previous round's log.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LoadReady("reward", AdFormat::Rewarded);
    max.Script().QueueShow("reward", c.outcome);
    max.ShowRewardedAd("reward", "x2", "");
    // Half a second is less than the 1.0 s of the self-ending outcomes, so in each case the ad is
    // still on screen here. Hold keeps it there until the player acts.
    loop.RunFor(0.5);
    EXPECT_TRUE(max.ShownFullScreenAd());
    if (c.player) {
      // The inner parentheses are required, because a call binds tighter than `.*`.
      EXPECT_TRUE((max.*c.player)());
    }
    // Brings the self-ending cases to 1.5 s, past their end at 1.0 s.
    loop.RunFor(1.0);
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(max.ShownFullScreenAd());
  }
}

TEST_F(SimulatedMaxSdkTest, NoFillIsAnsweredAfterItsLatencyAndARetryCanFill) {
  // Only one outcome is queued. Had the second load below started its own request, that request
  // would have been filled by default and "loaded " would appear in the log.
  max.Script().QueueLoad("inter", AdLoadOutcome::NoFill("No inventory", 0.3));
  std::int64_t latency = 0;
  max.Events().interstitial.loadFailed.Add(
      [&](const std::string&, const MaxErrorInfo& error) { latency = error.latencyMillis; });

  max.LoadInterstitial("inter");
  max.LoadInterstitial("inter");  // already loading: no second request
  loop.RunFor(2.0);
  EXPECT_THAT(log, ElementsAre("load failed No inventory"));
  EXPECT_EQ(latency, 300);
  EXPECT_FALSE(max.IsInterstitialReady("inter"));

  // The failure has ended the first request, so this load is accepted and takes the default fill.
  max.LoadInterstitial("inter");
  loop.RunFor(1.1);
  EXPECT_THAT(log, ElementsAre("load failed No inventory", "loaded "));
  EXPECT_TRUE(max.IsInterstitialReady("inter"));
}

TEST_F(SimulatedMaxSdkTest, HangingLoadNeverAnswersAndBlocksFurtherLoads) {
  max.Script().QueueLoad("inter", AdLoadOutcome::Hang());
  max.LoadInterstitial("inter");
  loop.RunFor(30.0);
  // The unit still counts as loading after 30 s, so this call is ignored. A new request would have
  // found the queue empty and been filled within the next 30 s.
  max.LoadInterstitial("inter");
  loop.RunFor(30.0);
  EXPECT_THAT(log, IsEmpty());
  EXPECT_FALSE(max.IsInterstitialReady("inter"));
}

TEST_F(SimulatedMaxSdkTest, DisplayFailuresComeAloneAndUseTheAd) {
  // Nothing has been loaded yet, so the show is answered with a display failure and no other
  // callback.
  max.ShowInterstitial("inter", "BtnShop", "");
  loop.RunFor(0.1);
  EXPECT_THAT(log, ElementsAre("display failed Ad not ready"));

  LoadReady("inter");
  max.Script().QueueShow("inter", AdShowOutcome::DisplayFail("Renderer crashed"));
  max.ShowInterstitial("inter", "BtnShop", "");
  loop.RunFor(5.0);
  EXPECT_THAT(log, ElementsAre("display failed Renderer crashed"));
  // The failed display has consumed the ad; the unit needs another load before its next show.
  EXPECT_FALSE(max.IsInterstitialReady("inter"));
  EXPECT_FALSE(max.ShownFullScreenAd());
}

// A show that is refused because another ad is on screen leaves its own ad ready, unlike a display
// that fails by script.
TEST_F(SimulatedMaxSdkTest, OnlyOneFullScreenAdIsOnScreen) {
  LoadReady("inter");
  LoadReady("reward", AdFormat::Rewarded);
  max.Script().QueueShow("inter", AdShowOutcome::Hold());
  max.ShowInterstitial("inter", "BtnItem", "");
  max.ShowRewardedAd("reward", "unlock", "");
  loop.RunFor(0.1);
  EXPECT_THAT(log, ElementsAre("displayed BtnItem", "revenue BtnItem",
                               "display failed Another full-screen ad is showing"));
  EXPECT_TRUE(max.IsRewardedAdReady("reward"));
  // While shown, the unit may load its next ad.
  max.LoadInterstitial("inter");
  loop.RunFor(1.1);
  EXPECT_TRUE(max.IsInterstitialReady("inter"));
  // The unit now has a shown ad and a ready one at once, and loading the second did not disturb
  // the first.
  EXPECT_EQ(max.ShownFullScreenAd()->adUnitId, "inter");
}

TEST_F(SimulatedMaxSdkTest, FilledAdExpires) {
  max.Script().QueueLoad("aoa", AdLoadOutcome::Fill(0.1).ExpiresAfter(4 * 3600.0));
  max.LoadAppOpenAd("aoa");
  loop.RunFor(0.2);
  ASSERT_TRUE(max.IsAppOpenAdReady("aoa"));
  // The lifetime is 4 h, or 14,400 s. Advancing 14,390 s leaves the ad valid, and the further 10 s
  // carries it past the limit, since the loop had already run a little after the fill. The step
  // after each jump lets the loop act on the new time.
  loop.AdvanceRealTime(4 * 3600.0 - 10);
  loop.Step(TestLoop::kFrame);
  EXPECT_TRUE(max.IsAppOpenAdReady("aoa"));
  loop.AdvanceRealTime(10);
  loop.Step(TestLoop::kFrame);
  EXPECT_FALSE(max.IsAppOpenAdReady("aoa"));
  max.LoadAppOpenAd("aoa");
  loop.RunFor(1.1);
  EXPECT_TRUE(max.IsAppOpenAdReady("aoa"));
}

TEST_F(SimulatedMaxSdkTest, BannerKeepsItsLookAndPaysOnceForEachLoadWhenVisible) {
  std::vector<std::string> banner;
  auto note = [&](std::string name) {
    return [&banner, name](const std::string&, const MaxAdInfo&) { banner.push_back(name); };
  };
  max.Events().banner.loaded.Add(note("loaded"));
  max.Events().banner.revenuePaid.Add(note("revenue"));
  max.Events().banner.clicked.Add(note("clicked"));
  max.Events().banner.expanded.Add(note("expanded"));
  max.Events().banner.collapsed.Add(note("collapsed"));

  max.CreateBanner("banner", MaxAdPosition::BottomCenter);
  max.SetBannerExtraParameter("banner", "adaptive_banner", "false");
  max.SetBannerWidth("banner", 320);
  max.SetBannerBackgroundColor("banner", {1, 1, 1, 0});
  loop.RunFor(1.1);
  EXPECT_THAT(banner, ElementsAre("loaded"));  // hidden: no impression yet
  // Showing, hiding and showing again after a single load must yield one revenue callback, because
  // the impression belongs to the load and not to the call.
  max.ShowBanner("banner");
  max.HideBanner("banner");
  max.ShowBanner("banner");
  max.SimulateClick("banner");
  max.SimulateExpand("banner");
  max.SimulateCollapse("banner");
  loop.RunFor(0.1);
  EXPECT_THAT(banner, ElementsAre("loaded", "revenue", "clicked", "expanded", "collapsed"));

  // The look was set before the load was answered, so this proves that neither the load nor the
  // show and hide calls reset it.
  auto view = max.AdView("banner");
  ASSERT_TRUE(view);
  EXPECT_EQ(view->position, MaxAdPosition::BottomCenter);
  EXPECT_TRUE(view->loaded);
  EXPECT_TRUE(view->visible);
  EXPECT_EQ(view->width, 320.0f);
  EXPECT_EQ(view->extraParameters.at("adaptive_banner"), "false");
  EXPECT_EQ(view->backgroundColor, (MaxColor{1, 1, 1, 0}));
  ASSERT_EQ(max.AdViews().size(), 1u);
  EXPECT_EQ(max.AdViews()[0].first, "banner");

  max.DestroyBanner("banner");
  EXPECT_FALSE(max.AdView("banner"));
  EXPECT_TRUE(max.AdViews().empty());
  max.CreateBanner("banner", MaxAdPosition::TopCenter);
  max.DestroyBanner("banner");  // while loading: its answer is dropped
  loop.RunFor(2.0);
  // The five entries are those checked above; the second banner, destroyed before its answer, adds
  // none.
  EXPECT_EQ(banner.size(), 5u);
}

TEST_F(SimulatedMaxSdkTest, MRecIsCreatedLoadedAndHidden) {
  max.Script().QueueLoad("mrec", AdLoadOutcome::NoFill("No fill", 0.2));
  std::vector<std::string> mrec;
  max.Events().mrec.loadFailed.Add(
      [&](const std::string& unit, const MaxErrorInfo&) { mrec.push_back("failed " + unit); });
  max.Events().mrec.loaded.Add(
      [&](const std::string& unit, const MaxAdInfo&) { mrec.push_back("loaded " + unit); });

  // Creating the view starts its first load, which takes the queued NoFill. The explicit LoadMRec
  // below finds the queue empty and is filled.
  max.CreateMRec("mrec", MaxAdPosition::BottomCenter);
  loop.RunFor(0.3);
  max.StopMRecAutoRefresh("mrec");
  max.LoadMRec("mrec");
  loop.RunFor(1.1);
  max.StartMRecAutoRefresh("mrec");
  max.HideMRec("mrec");
  EXPECT_THAT(mrec, ElementsAre("failed mrec", "loaded mrec"));
  auto view = max.AdView("mrec");
  ASSERT_TRUE(view);
  EXPECT_EQ(view->format, AdFormat::MRec);
  EXPECT_TRUE(view->autoRefresh);
  EXPECT_FALSE(view->visible);
}

TEST(SimulatedMaxSdk, SettingsTurnAdsOffOrMakeThemFail) {
  TestLoop loop;
  SimulationSettings off;
  off.ads = AdsMode::Off;
  SimulationSettings fail;
  fail.ads = AdsMode::Fail;
  // Each setting gets its own SDK on the shared loop.
  for (const auto& settings : {off, fail}) {
    SimulatedMaxSdk max(settings, loop);
    max.SetSdkKey("key");
    max.InitializeSdk();
    ASSERT_TRUE(loop.RunUntil([&] { return max.IsInitialized(); }));
    // Holds only the latest failure, so a load failure is overwritten by the display failure that
    // follows it.
    std::string failure;
    max.Events().interstitial.loadFailed.Add(
        [&](const std::string&, const MaxErrorInfo& e) { failure = "load: " + e.message; });
    max.Events().interstitial.displayFailed.Add(
        [&](const std::string&, const MaxErrorInfo& e, const MaxAdInfo&) {
          failure = "display: " + e.message;
        });
    max.LoadInterstitial("inter");
    loop.RunFor(1.1);
    max.ShowInterstitial("inter", "", "");
    loop.RunFor(0.1);
    // With ads off there is no ad to show, hence the same message as for a unit that was never
    // loaded. In Fail mode the show gets past that check and fails at display.
    EXPECT_EQ(failure, settings.ads == AdsMode::Off ? "display: Ad not ready"
                                                    : "display: Failed to display ad");
    EXPECT_EQ(max.IsInterstitialReady("inter"), false);
  }
}

}  // namespace
}  // namespace platform::sdk::ads_max
