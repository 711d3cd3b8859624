/*
 * Drives the ad simulation on a test loop, scripting load and show outcomes and comparing the
 * events, view states and journal that result. Answers and events don't arrive inside the call
 * that causes them, so each test runs or steps the loop before it checks them. The fixture asks
 * for main-thread delivery, which lets its tests append to plain vectors without locks. The two
 * tests of worker delivery build their own simulation and guard what they share with atomics or a
 * mutex.
 */
#include "platform/sdk/ads_mobile/simulated_mobile_ads.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>

#include "platform/core/testing/test_loop.hpp"

namespace platform::sdk::ads_mobile {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SimulatedMobileAdsTest : public ::testing::Test {
 protected:
  // This call is journaled like any other, so it is the first entry in the journal of each fixture
  // test.
  SimulatedMobileAdsTest() { ads.SetRaiseAdEventsOnMainThread(true); }

  // Records each event of the ad by name.
  void Watch(IFullScreenAd& ad) {
    // The handlers write to the fixture's log, so several ads watched in one test share it; tests
    // clear it between ads.
    auto& events = ad.Events();
    events.opened.Add([this] { log.push_back("opened"); });
    events.impressionRecorded.Add([this] { log.push_back("impression"); });
    events.paid.Add([this](const AdValue& value) {
      log.push_back("paid " + std::to_string(value.valueMicros) + " " + value.currencyCode);
    });
    events.clicked.Add([this] { log.push_back("clicked"); });
    events.closed.Add([this] { log.push_back("closed"); });
    events.failed.Add([this](const AdError& error) { log.push_back("failed " + error.message); });
  }

  // Takes the load method as a member pointer, so one helper serves the three ad formats. Watch is
  // attached after the fill, so the log holds only what happens from then on.
  template <class Ad>
  std::shared_ptr<Ad> Loaded(void (SimulatedMobileAds::*load)(const std::string&, const AdRequest&,
                                                              AdLoadCallback<Ad>),
                             const std::string& unit) {
    std::shared_ptr<Ad> loaded;
    (ads.*load)(unit, {}, [&](std::shared_ptr<Ad> ad, std::optional<AdError>) { loaded = ad; });
    // EXPECT rather than ASSERT, because a GoogleTest ASSERT can't be used in a function that
    // returns a value; callers assert on the returned pointer instead.
    EXPECT_TRUE(loop.RunUntil([&] { return loaded != nullptr; }));
    if (loaded) Watch(*loaded);
    return loaded;
  }

  // Declared before `ads`, which is built with a reference to it and must be destroyed first.
  TestLoop loop;
  SimulatedMobileAds ads{SimulationSettings{}, loop};
  std::vector<std::string> log;
};

TEST(SimulatedMobileAds, CallbacksComeOnAWorkerUnlessTheMainThreadIsAskedForAtDelivery) {
  TestLoop loop;
  SimulatedMobileAds ads{SimulationSettings{}, loop};
  // -1 means the callback hasn't run; it then becomes 0 for a worker or 1 for the main thread.
  // Atomic, because the worker writes while the main thread polls.
  std::atomic<int> initOnMain{-1}, loadOnMain{-1};

  ads.Initialize([&] { initOnMain = loop.IsMainThread(); });
  ASSERT_TRUE(loop.RunUntil([&] { return initOnMain != -1; }));
  EXPECT_EQ(initOnMain, 0);
  EXPECT_TRUE(ads.IsInitialized());

  ads.LoadInterstitialAd("inter", {},
                         [&](std::shared_ptr<IInterstitialAd>, std::optional<AdError>) {
                           loadOnMain = loop.IsMainThread();
                         });
  // Lets part of the latency pass, so the option changes with the load still pending. A thread
  // fixed at request time would give 0 below.
  loop.RunFor(0.5);
  ads.SetRaiseAdEventsOnMainThread(true);  // before the answer comes
  ASSERT_TRUE(loop.RunUntil([&] { return loadOnMain != -1; }));
  EXPECT_EQ(loadOnMain, 1);
}

TEST(SimulatedMobileAds, AdEventsOffTheMainThreadKeepTheirOrder) {
  TestLoop loop;
  SimulatedMobileAds ads{SimulationSettings{}, loop};
  // The ad closes by itself after half a second, so all three watched events come without a call
  // to Close().
  ads.Script().QueueShow("inter", AdShowOutcome::Complete(0.5));
  // Guards both `ad` and `events`, which the worker writes while the loop's conditions read them
  // on the main thread.
  std::mutex mutex;
  std::shared_ptr<IInterstitialAd> ad;
  ads.LoadInterstitialAd("inter", {},
                         [&](std::shared_ptr<IInterstitialAd> loaded, std::optional<AdError>) {
                           std::lock_guard lock(mutex);
                           ad = loaded;
                         });
  ASSERT_TRUE(loop.RunUntil([&] {
    std::lock_guard lock(mutex);
    return ad != nullptr;
  }));
  std::vector<std::string> events;
  auto note = [&](std::string name) {
    // `name` is captured by copy because the parameter ends when `note` returns; the references
    // are to locals of the test, which outlive the handlers' use.
    return [&, name] {
      std::lock_guard lock(mutex);
      events.push_back(name + (loop.IsMainThread() ? " main" : " worker"));
    };
  };
  ad->Events().opened.Add(note("opened"));
  ad->Events().impressionRecorded.Add(note("impression"));
  ad->Events().closed.Add(note("closed"));
  ad->Show();
  ASSERT_TRUE(loop.RunUntil([&] {
    std::lock_guard lock(mutex);
    return events.size() == 3;
  }));
  EXPECT_THAT(events, ElementsAre("opened worker", "impression worker", "closed worker"));
}

TEST_F(SimulatedMobileAdsTest, InterstitialShowsOnceWithTheSdkEventOrder) {
  // 0.0015 EUR is 1500 micros, the figure expected in the paid event.
  ads.Script().QueueLoad("inter", AdLoadOutcome::Fill(0.5).Revenue(0.0015, "EUR"));
  ads.Script().QueueShow("inter", AdShowOutcome::Complete(2.0).Clicked());
  auto ad = Loaded(&SimulatedMobileAds::LoadInterstitialAd, "inter");
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShowAd());

  ad->Show();
  // The ad is used up inside Show() itself, while its events wait for the next frame: the log is
  // still empty here.
  EXPECT_FALSE(ad->CanShowAd());
  EXPECT_THAT(log, IsEmpty());
  loop.Step(TestLoop::kFrame);
  EXPECT_THAT(log, ElementsAre("opened", "impression", "paid 1500 EUR", "clicked"));
  ASSERT_TRUE(ads.ShownFullScreenAd());
  EXPECT_EQ(ads.ShownFullScreenAd()->format, AdFormat::Interstitial);
  // Just past the scripted two seconds, so the ad has closed itself and left the screen.
  loop.RunFor(2.1);
  EXPECT_EQ(log.back(), "closed");
  EXPECT_FALSE(ads.ShownFullScreenAd());

  // A second show isn't ignored: it raises `failed`, also on the next frame.
  ad->Show();
  loop.Step(TestLoop::kFrame);
  EXPECT_EQ(log.back(), "failed The ad has already been shown");
}

TEST_F(SimulatedMobileAdsTest, RewardComesBeforeTheCloseOnlyWhenWatched) {
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "watched" : "skipped");
    log.clear();
    // Hold keeps the ad on screen until the test closes it, so the same script serves both the
    // watched and the skipped pass.
    ads.Script().QueueShow("reward", AdShowOutcome::Hold());
    auto ad = Loaded(&SimulatedMobileAds::LoadRewardedAd, "reward");
    ASSERT_TRUE(ad);
    ad->Show([&](const Reward& reward) { log.push_back("reward " + reward.type); });
    loop.RunFor(1.0);
    // After a second on screen the paid event is still the last: the reward waits for the close.
    // No revenue was scripted, so 2000 USD is the simulation's default.
    EXPECT_EQ(log.back(), "paid 2000 USD");
    EXPECT_TRUE(watched ? ads.Close() : ads.Skip());
    loop.Step(TestLoop::kFrame);
    if (watched) {
      EXPECT_THAT(log,
                  ElementsAre("opened", "impression", "paid 2000 USD", "reward reward", "closed"));
    } else {
      EXPECT_THAT(log, ElementsAre("opened", "impression", "paid 2000 USD", "closed"));
    }
  }
}

TEST_F(SimulatedMobileAdsTest, LoadsRunSideBySideAndAnswerInAnyOrder) {
  // Outcomes are queued in call order and answer at 2.0, 0.5 and 1.0 seconds, with the fourth
  // never answering. The expected order is therefore second, third, first.
  ads.Script().QueueLoad("inter", AdLoadOutcome::Fill(2.0));
  ads.Script().QueueLoad("inter", AdLoadOutcome::Fill(0.5));
  ads.Script().QueueLoad("inter", AdLoadOutcome::NoFill("Request timed out", 1.0));
  ads.Script().QueueLoad("inter", AdLoadOutcome::Hang());
  std::vector<std::string> answers;
  for (const char* name : {"first", "second", "third", "fourth"}) {
    ads.LoadInterstitialAd(
        "inter", {},
        [&answers, name](std::shared_ptr<IInterstitialAd> ad, std::optional<AdError> error) {
          answers.push_back(std::string(name) + (ad ? " ad" : " " + error->GetMessage()));
        });
  }
  loop.RunFor(60.0);
  EXPECT_THAT(answers, ElementsAre("second ad", "third Request timed out", "first ad"));
  // The hung load is journaled too, so there are four entries for three answers.
  EXPECT_EQ(ads.Journal().Named("LoadInterstitialAd").size(), 4u);
}

TEST_F(SimulatedMobileAdsTest, FailedExpiredAndDestroyedAdsShowNothing) {
  ads.Script().QueueShow("inter", AdShowOutcome::DisplayFail("Internal error"));
  auto failing = Loaded(&SimulatedMobileAds::LoadInterstitialAd, "inter");
  ASSERT_TRUE(failing);
  failing->Show();
  loop.RunFor(5.0);
  // A display failure replaces the whole show: no opened or closed event comes with it, and
  // nothing is left on screen.
  EXPECT_THAT(log, ElementsAre("failed Internal error"));
  EXPECT_FALSE(ads.ShownFullScreenAd());

  log.clear();
  ads.Script().QueueLoad("aoa", AdLoadOutcome::Fill(0.1).ExpiresAfter(3600));
  auto expiring = Loaded(&SimulatedMobileAds::LoadAppOpenAd, "aoa");
  ASSERT_TRUE(expiring);
  // The ad has already been filled, so a jump of its full lifetime reaches the expiry; the step
  // then lets the timer run.
  loop.AdvanceRealTime(3600);
  loop.Step(TestLoop::kFrame);
  EXPECT_FALSE(expiring->CanShowAd());
  expiring->Show();
  loop.Step(TestLoop::kFrame);
  EXPECT_THAT(log, ElementsAre("failed The ad has expired"));

  log.clear();
  ads.Script().QueueShow("aoa", AdShowOutcome::Hold());
  auto destroyed = Loaded(&SimulatedMobileAds::LoadAppOpenAd, "aoa");
  ASSERT_TRUE(destroyed);
  destroyed->Show();
  loop.Step(TestLoop::kFrame);
  // Destroying the ad silences it but doesn't take it off the screen, so Close() still succeeds.
  // Neither that close nor the later Show() adds an event, and the log stays at the three raised
  // before.
  destroyed->Destroy();  // while on screen
  EXPECT_TRUE(ads.Close());
  destroyed->Show();
  loop.RunFor(1.0);
  EXPECT_THAT(log, ElementsAre("opened", "impression", "paid 2000 USD"));
}

TEST_F(SimulatedMobileAdsTest, BannerViewPaysOnceForEachLoadWhileVisible) {
  auto view = ads.CreateBannerView("banner", AdSize::Banner(), AdPosition::Bottom);
  std::vector<std::string> events;
  view->Events().loaded.Add([&] { events.push_back("loaded"); });
  view->Events().paid.Add([&](const AdValue&) { events.push_back("paid"); });
  view->Events().clicked.Add([&] { events.push_back("clicked"); });
  view->LoadAd({});
  // Long enough for the load to be answered; the same wait is used for the later loads.
  loop.RunFor(1.1);
  // Moving, hiding and showing the view again must not pay a second time for the same load, so one
  // `paid` is expected.
  view->SetPosition(AdPosition::Top);
  view->Hide();
  view->Show();
  ads.ClickBanner("banner");
  loop.RunFor(0.1);
  EXPECT_THAT(events, ElementsAre("loaded", "paid", "clicked"));

  // This load is answered while the view is hidden; by the time it is shown again, exactly one
  // more `loaded` and one more `paid` are expected.
  view->Hide();
  view->LoadAd({});
  loop.RunFor(1.1);
  view->Show();
  loop.RunFor(0.1);
  EXPECT_THAT(events, ElementsAre("loaded", "paid", "clicked", "loaded", "paid"));
  auto state = ads.BannerViews();
  ASSERT_EQ(state.size(), 1u);
  EXPECT_EQ(state[0].position, AdPosition::Top);
  EXPECT_EQ(state[0].size, AdSize::Banner());
  EXPECT_TRUE(state[0].visible);

  // Destroyed with a load pending: its answer must raise nothing, so the count stays at five. The
  // test still holds `view`, so the list is empty because of the destroyed state, not an expired
  // pointer.
  view->LoadAd({});
  view->Destroy();
  loop.RunFor(2.0);
  EXPECT_EQ(events.size(), 5u);
  EXPECT_THAT(ads.BannerViews(), IsEmpty());
  // The click is missing here because ClickBanner acts for the player and isn't an SDK call.
  EXPECT_THAT(ads.Journal().Names(),
              ElementsAre("SetRaiseAdEventsOnMainThread", "CreateBannerView", "BannerView.LoadAd",
                          "BannerView.SetPosition", "BannerView.Hide", "BannerView.Show",
                          "BannerView.Hide", "BannerView.LoadAd", "BannerView.Show",
                          "BannerView.LoadAd", "BannerView.Destroy"));
}

TEST_F(SimulatedMobileAdsTest, CollapsibleBannerOpensExpandedUntilCollapsed) {
  // 360 * 50 / 320 is 56.25, so the height is 56, above the minimum checked here.
  auto size = ads.AnchoredAdaptiveBannerSize(360);
  EXPECT_EQ(size.width, 360);
  EXPECT_GE(size.height, 50);
  auto view = ads.CreateBannerView("collapsible", size, AdPosition::Bottom);
  std::vector<std::string> events;
  view->Events().loaded.Add([&] { events.push_back("loaded"); });
  view->Events().fullScreenOpened.Add([&] { events.push_back("opened"); });
  view->Events().fullScreenClosed.Add([&] { events.push_back("closed"); });

  // The braces nest as the request, its extras map, then the key and value pairs. The
  // "collapsible" key makes the banner open expanded.
  view->LoadAd({{{"collapsible_request_id", "5f0c"}, {"collapsible", "bottom"}}});
  loop.RunFor(1.1);
  EXPECT_THAT(events, ElementsAre("loaded", "opened"));
  auto state = ads.BannerViews().at(0);
  EXPECT_TRUE(state.expanded);
  EXPECT_EQ(state.extras.at("collapsible"), "bottom");
  EXPECT_EQ(state.extras.at("collapsible_request_id"), "5f0c");
  EXPECT_EQ(ads.Journal().Named("BannerView.LoadAd")[0].args["extras"]["collapsible"], "bottom");

  // Collapsing ends the expanded state and raises the closed event by the next frame; the view
  // itself stays listed.
  ads.CollapseBanner("collapsible");
  loop.Step(TestLoop::kFrame);
  EXPECT_THAT(events, ElementsAre("loaded", "opened", "closed"));
  EXPECT_FALSE(ads.BannerViews().at(0).expanded);
}

}  // namespace
}  // namespace platform::sdk::ads_mobile
