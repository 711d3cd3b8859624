/*
 * Drives PreloadAdService with fake ad services, a manual clock and a hand-stepped loop, so no
 * test waits for real time. The fixture registers two fakes for loading and the first of them also
 * as the app-open service. A test prepares settings or consent, calls Start, moves time with Run
 * and checks the recorded loads, signals and analytics events. Whatever the first pass must see
 * has to be set before Start, because with settled consent that pass runs inside it.
 */
#include "services/ads/preload_ad_service.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/ads/pre_load_event.hpp"
#include "services/ads/settings/app_lovin_settings.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"
#include "services/testing/ad_test_scope.hpp"
#include "services/testing/fake_remote_config.hpp"
#include "services/testing/recording_analytics.hpp"
#include "services/testing/settled_consent.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

using Lines = std::vector<std::string>;

// An ad service whose ads are ready when the test says so; it counts the loads asked of it.
class FakeLoadService final : public IAdLoadService, public IAOAAdService {
 public:
  std::string AdPlatform() const override { return "fake_sdk"; }
  std::string_view ServiceClassName() const override { return "FakeLoadService"; }
  const services::AdNetworkSettings& AdNetworkSettings() const override { return settings; }
  // One set serves both formats, and the prefix keeps them apart: "R" is the default rewarded ad,
  // "IBtnExit" the interstitial of BtnExit.
  bool IsRewardedAdReady(const std::string& place) override { return ready.contains("R" + place); }
  bool IsInterstitialAdReady(const std::string& place) override {
    return ready.contains("I" + place);
  }
  bool IsRemoveAds() const override { return removed; }
  // Only records the request. Loading makes nothing ready, so passes keep asking until the test
  // fills `ready`.
  void LoadRewardAds(const std::string& place) override { loads.push_back("R" + place); }
  bool TryGetRewardPlacementId(const std::string& placement, std::string& id) const override {
    id = "rewarded-unit" + placement;
    return true;
  }
  void LoadInterstitialAd(const std::string& place) override { loads.push_back("I" + place); }
  bool TryGetInterstitialPlacementId(const std::string& placement, std::string& id) const override {
    id = "inter-unit" + placement;
    return true;
  }
  bool IsAOAReady() override { return ready.contains("AOA"); }
  void ShowAOAAds() override {}

  AppLovinSettings settings;
  std::set<std::string> ready;
  std::vector<std::string> loads;
  bool removed = false;
};

class PreloadTest : public ::testing::Test, protected testing::AdTestScope {
 protected:
  PreloadTest() {
    table->OnEnable();
    adConfig->Initialize();
    auto& manager =
        engine.CreateGameObject("watches").AddComponent<UnScaleInGameStopWatchManager>();
    manager.Construct(clock);
    // The deleter does nothing because the component belongs to its game object; this pointer only
    // lends it to the service.
    watches = std::shared_ptr<UnScaleInGameStopWatchManager>(&manager, [](auto*) {});
  }

  // Kept apart from the constructor so that a test can replace `consent` or change the fakes
  // before the service sees them.
  void Start() {
    preload = std::make_shared<PreloadAdService>(
        std::vector<std::shared_ptr<IAdLoadService>>{first, second}, adConfig, signals.bus,
        analytics, std::vector<std::shared_ptr<IAOAAdService>>{first}, watches, consent);
    preload->Initialize();
  }

  // Frames of `seconds` each, ticking the service as the lifecycle bridge does.
  void Run(double seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // The clock moves before the loop and Tick, so a stopwatch read in this frame includes the
      // frame's length. The cast drops the fraction: 1/60 s is 16.67 ms and counts as 16.
      clock->Advance(static_cast<std::int64_t>(seconds * 1000));
      loop.Step(seconds);
      preload->Tick();
    }
  }

  platform::Engine engine{loop};
  std::shared_ptr<testing::FakeRemoteConfig> remote = std::make_shared<testing::FakeRemoteConfig>();
  std::shared_ptr<RemoteConfigSetting> table = std::make_shared<RemoteConfigSetting>();
  std::shared_ptr<AdServicesConfig> adConfig =
      std::make_shared<AdServicesConfig>(signals.bus, remote, table);
  std::shared_ptr<platform::ManualMonotonicClock> clock =
      std::make_shared<platform::ManualMonotonicClock>();
  std::shared_ptr<UnScaleInGameStopWatchManager> watches;
  std::shared_ptr<testing::SettledConsent> consent = std::make_shared<testing::SettledConsent>();
  std::shared_ptr<FakeLoadService> first = std::make_shared<FakeLoadService>();
  std::shared_ptr<FakeLoadService> second = std::make_shared<FakeLoadService>();
  // Declared last and so destroyed first: its destructor calls Dispose, which still needs the
  // signal bus.
  std::shared_ptr<PreloadAdService> preload;
};

TEST_F(PreloadTest, APassAtStartThenEveryIntervalOfGameTime) {
  first->settings.mCustomInterstitialAdIds.insert_or_assign(AdPlacement("BtnExit"), AdId());
  first->settings.mCustomInterstitialAdIds.insert_or_assign(AdPlacement("BtnShop"), AdId());
  Start();
  EXPECT_EQ(first->loads, (Lines{"IBtnExit", "IBtnShop", "R"}));  // custom ids: no default
  EXPECT_EQ(second->loads, (Lines{"I", "R"}));
  // Three requests from the first service and two from the second.
  EXPECT_EQ(log.Starting("AdRequest").size(), 5u);

  // Four frames reach 4 s, short of the interval. The fifth ends the wait, and the new pass adds
  // an interstitial and a rewarded request, 2 + 2 = 4.
  Run(1, 4);
  EXPECT_EQ(second->loads.size(), 2u);
  Run(1);
  EXPECT_EQ(second->loads.size(), 4u);  // 5 s of game time

  loop.SetTimeScale(0);  // the interval is game time
  Run(1, 10);
  EXPECT_EQ(second->loads.size(), 4u);
  loop.SetTimeScale(1);

  // The interval is read again for each wait: 0 runs a pass on every frame.
  remote->values.insert_or_assign("interval_load_ads", std::string("0"));
  signals.bus->Fire(RemoteConfigFetchedSucceededSignal{remote.get()});
  Run(1, 5);  // the running 5 s wait ends
  // Counted only after the old wait has ended, so the next three frames hold just zero-interval
  // passes, with two requests each.
  const std::size_t before = second->loads.size();
  Run(1.0 / 60, 3);
  EXPECT_EQ(second->loads.size(), before + 3 * 2);

  // A ready ad is not requested again.
  second->ready = {"I", "R"};
  const std::size_t ready = second->loads.size();
  Run(1.0 / 60, 3);
  EXPECT_EQ(second->loads.size(), ready);
}

TEST_F(PreloadTest, RequestsAreAnnouncedWithTheirUnitAndFormat) {
  Start();
  ASSERT_EQ(log.lines.size(), 4u);
  std::vector<std::shared_ptr<const AdInfo>> infos;
  // Subscribed after Start, so the four requests of the first pass are not in `infos` and index 0
  // belongs to the closed signal below.
  signals.bus->Subscribe<AdRequestSignal>(
      &infos, [&](const AdRequestSignal& s) { infos.push_back(s.AdInfo); });
  signals.bus->Fire(InterstitialAdClosedSignal("BtnExit"));
  ASSERT_EQ(infos.size(), 2u);  // on every load service
  EXPECT_EQ(infos[0]->AdPlatform, "fake_sdk");
  EXPECT_EQ(infos[0]->AdUnitId, "inter-unitBtnExit");
  EXPECT_EQ(infos[0]->AdFormat, "Interstitial");
  EXPECT_EQ(infos[0]->Currency, "USD");
  EXPECT_EQ(infos[0]->AdSource, std::nullopt);

  signals.bus->Fire(RewardedSkippedSignal("replay"));
  signals.bus->Fire(RewardedAdCompletedSignal("unlock"));
  EXPECT_EQ(infos.back()->AdFormat, "Rewarded");
  EXPECT_EQ(first->loads.back(), "Runlock");
  EXPECT_EQ(second->loads.back(), "Runlock");
}

TEST_F(PreloadTest, LoadTimesCountFromTheFirstRequestAndAppOpenFromNotReady) {
  Start();
  Run(5);
  Run(5);  // three passes, the ad not ready yet
  // The passes ran at 0, 5 and 10 s. Each repeated the request, but the watch from 0 s kept
  // running.
  EXPECT_EQ(std::count(second->loads.begin(), second->loads.end(), "I"), 3);
  clock->Advance(500);
  second->ready = {"I"};
  first->ready = {"AOA"};
  Run(1.0 / 60);
  std::vector<std::string> names = analytics->Names();
  // Tick handles interstitials before app-open ads, which fixes this order. There is no rewarded
  // event because no rewarded ad was made ready.
  ASSERT_EQ(names, (Lines{"PreLoadInter", "PreLoadAOA"}));
  const auto& inter = dynamic_cast<const PreLoadInter&>(*analytics->events[0]);
  // Two frames of 5000 ms, the 500 ms advance and a last frame of 16 ms.
  EXPECT_EQ(inter.TimeMilis, 10'516);
  EXPECT_EQ(inter.Mediation, "FakeLoadService");
  EXPECT_EQ(inter.Placement, "");
  EXPECT_EQ(dynamic_cast<const PreLoadAOA&>(*analytics->events[1]).TimeMilis, 10'516);

  // Each time the app-open ad is gone (shown), a new measurement runs until the next is ready.
  first->ready.clear();
  // Tick must see the ad gone once, or no new watch starts. It starts after this frame's clock
  // step, so the result is 2000 + 16 = 2016 ms.
  Run(1.0 / 60);
  clock->Advance(2000);
  first->ready = {"AOA"};
  Run(1.0 / 60);
  EXPECT_EQ(analytics->Names().back(), "PreLoadAOA");
  EXPECT_EQ(analytics->Last<PreLoadAOA>().TimeMilis, 2016);
  EXPECT_EQ(analytics->events.size(), 3u);
}

TEST_F(PreloadTest, RemovedAdsStopInterstitialLoadsOnly) {
  first->removed = true;
  Start();
  EXPECT_EQ(first->loads, Lines{"R"});  // rewarded ads are still offered, so still loaded
  EXPECT_EQ(second->loads, (Lines{"I", "R"}));
  // The signal's handler skips the removed-ads check that the regular pass makes.
  signals.bus->Fire(InterstitialAdClosedSignal(""));
  EXPECT_EQ(first->loads.back(), "I");  // a closed interstitial reloads on every service
}

TEST_F(PreloadTest, NothingIsRequestedBeforeConsentAndDisposeEndsTheLoop) {
  // Must come before Start, which hands the consent object to the service.
  consent = std::make_shared<testing::SettledConsent>(false);
  Start();
  Run(1, 10);
  EXPECT_TRUE(second->loads.empty());
  consent->Settle();
  // No frame runs in between: settling resumes the waiting coroutine directly.
  EXPECT_EQ(second->loads.size(), 2u);  // the first pass at once

  preload->Dispose();
  // Ten seconds would cover two more intervals, and the signal would request an interstitial that
  // is not ready. An unchanged count therefore shows that both the loop and the subscription have
  // ended.
  Run(1, 10);
  signals.bus->Fire(InterstitialAdClosedSignal(""));
  EXPECT_EQ(second->loads.size(), 2u);
}

}  // namespace
}  // namespace services
