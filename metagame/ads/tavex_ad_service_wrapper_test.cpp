/*
 * Drives the ad policy with fake networks, app-open services, banners and screens, while its game
 * records, controllers and signal bus are real. A test sets flags on the fakes and gives `Start`
 * its remote values, `Play` then moves time, and bus signals fired by hand stand for what a
 * network or the operating system reports. Results are read back from three logs: requests made to
 * the fakes, ad signals, and banner or removal signals. `policy` is null until `Start` runs, so
 * `Play` and every request to the policy must come after it.
 */
#include "metagame/ads/tavex_ad_service_wrapper.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>

#include "framework/application/application_pause_signal.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/ads/ad_policy_fakes.hpp"
#include "metagame/ads/tavex_ad_service_wrapper_creative.hpp"
#include "metagame/signals/on_remove_ads_succeed_signal.hpp"
#include "metagame/signals/on_request_permission_complete_signal.hpp"
#include "metagame/signals/on_request_permission_start_signal.hpp"
#include "metagame/signals/tavex_on_update_banner_state_signal.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "metagame/ui/tavex_ui_components.hpp"
#include "platform/core/console.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/ui/ui_components.hpp"
#include "services/ads/ad_service_kovix.hpp"
#include "services/purchase/iap_signals.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"
#include "services/testing/ad_signal_log.hpp"
#include "services/testing/fake_remote_config.hpp"
#include "services/testing/signal_scope.hpp"

namespace metagame {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Values = std::map<std::string, std::string>;

// Handed to the fixture's `SignalScope` as a function, so the declarations go into the container
// while it is being built, before any recorder or policy subscribes. A signal that the policy
// newly listens to, or that a test newly fires, belongs in this list too.
void DeclarePolicySignals(platform::di::ContainerBuilder& builder) {
  using framework::SignalBusKovix;
  services::AdServiceKovix::DeclareAdSignals(builder);
  SignalBusKovix::DeclareSignal<services::RemoteConfigFetchedSucceededSignal>(builder);
  SignalBusKovix::DeclareSignal<services::AdRevenueSignal>(builder);
  SignalBusKovix::DeclareSignal<framework::ApplicationPauseSignal>(builder);
  SignalBusKovix::DeclareSignal<services::OnStartDoingIAPSignal>(builder);
  SignalBusKovix::DeclareSignal<services::OnIAPPurchaseSuccessSignal>(builder);
  SignalBusKovix::DeclareSignal<services::OnIAPPurchaseFailedSignal>(builder);
  SignalBusKovix::DeclareSignal<OnRequestPermissionStartSignal>(builder);
  SignalBusKovix::DeclareSignal<OnRequestPermissionCompleteSignal>(builder);
  SignalBusKovix::DeclareSignal<TavexOnUpdateBannerStateSignal>(builder);
  SignalBusKovix::DeclareSignal<OnRemoveAdsSucceedSignal>(builder);
}

// The policy over two fake networks ("Max" then "AdMob"), the two app-open services, the
// meta-game's real records and controllers, remote values and authored ad settings of the test.
class AdPolicyTest : public ::testing::Test {
 protected:
  // Order matters here: both sets of UI components are registered before the toast prefab is
  // parsed, and the toast exists before any policy is built, because `Start` passes it to the
  // constructor.
  AdPolicyTest() {
    platform::ui::RegisterComponents(meta.engine.Components());
    RegisterTavexUIComponents(meta.engine.Components());
    toastPrefab = platform::Prefab::Parse(meta.engine, ReadToast(), "TavexToast.prefab");
    platform::GameObject& toastObject = platform::Instantiate(toastPrefab->Root());
    // The deleter does nothing because the component belongs to its game object; the shared
    // pointer exists only to fit the policy's constructor and must not free it.
    toast = std::shared_ptr<ToastController>(toastObject.GetComponent<ToastController>(),
                                             [](ToastController*) {});
    table->OnEnable();
    services::testing::Record<TavexOnUpdateBannerStateSignal>(
        *signals.bus, journal, [](const TavexOnUpdateBannerStateSignal& s) {
          return std::string("banner state ") + (s.IsActive ? "on" : "off");
        });
    services::testing::Record<OnRemoveAdsSucceedSignal>(
        *signals.bus, journal, [](const OnRemoveAdsSucceedSignal&) { return "ads removed"; });
    // These four go to `adCalls`, apart from `calls`, so a test can tell what was announced on the
    // bus from what a network was really asked to do.
    RecordCall<services::InterstitialAdEligibleSignal>("InterstitialAdEligibleSignal");
    RecordCall<services::InterstitialAdCalledSignal>("InterstitialAdCalledSignal");
    RecordCall<services::RewardedAdEligibleSignal>("RewardedAdEligibleSignal");
    RecordCall<services::RewardedAdCalledSignal>("RewardedAdCalledSignal");
    // The second launch is the default because the first one is special: it has its own
    // interstitial delay, and it is too early for the first-open ad. Tests of those cases set 1
    // themselves.
    SetLaunches(2);
  }

  // "Signal(placement)", with " platform format" for a call's AdInfo.
  template <class TSignal>
  void RecordCall(std::string name) {
    // `name` is captured by value since the recorder goes on running long after this call has
    // returned.
    services::testing::Record<TSignal>(*signals.bus, adCalls, [name](const TSignal& s) {
      std::string line = name + "(" + s.Placement + ")";
      // A signal without ad info ends at the bracket, as in
      // "InterstitialAdEligibleSignal(BtnExit)"; one with it goes on, as in
      // "InterstitialAdCalledSignal(BtnExit) AdMob INTER BtnExit USD".
      if (s.AdInfo) {
        line += " " + s.AdInfo->AdPlatform + " " + s.AdInfo->AdFormat + " " + s.AdInfo->AdUnitId +
                " " + s.AdInfo->Currency;
      }
      return line;
    });
  }

  // Reads the game's own toast prefab, not a test copy, so renaming its objects or changing its
  // text can break the toast test. A file that can't be opened gives an empty string here, and the
  // trouble shows only at the parse.
  static std::string ReadToast() {
    std::ifstream in(BRAMBLET_TESTDATA_DIR "/../content/Views/TavexToast.prefab");
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // Builds and starts the policy (of class T) with these remote values.
  template <class T = TavexAdServiceWrapper>
  TavexAdServiceWrapper& Start(Values values = {}) {
    // A test may call `Start` several times. Each call gives a new config and a new policy with
    // its play time at zero, while the fakes, the logs, the clock, the saved records and the
    // authored settings carry over from before.
    remote->values = std::move(values);
    config = std::make_shared<services::AdServicesConfig>(signals.bus, remote, table);
    config->Initialize();
    // List order counts: Max stands before AdMob, and the banner test expects Max to be the one
    // that shows. The assignment destroys the previous policy before `Initialize` runs on the new
    // one.
    policy = std::make_unique<T>(
        std::make_shared<framework::LogService>(), config, signals.bus,
        std::vector<std::shared_ptr<services::IAdServices>>{max, admob},
        std::vector<std::shared_ptr<services::IMRECAdService>>{
            std::make_shared<testing::FakeMrecService>(calls)},
        meta.Get<TavexAdsController>(), meta.Get<TavexGameSessionDataController>(),
        std::vector<std::shared_ptr<services::IAOAAdService>>{appLovinOpen, adMobOpen}, toast,
        meta.Get<TavexLevelDataController>(), thirdParties, screens,
        std::make_shared<testing::FakeCollapsibleBanner>(calls),
        std::vector<std::shared_ptr<AdServiceOrder>>{}, meta.clock);
    policy->Initialize();
    return *policy;
  }

  // Frames of play: the loop, the device clock and the policy's tick move together.
  void Play(double seconds, double frame = platform::TestLoop::kFrame) {
    // The small tolerance keeps rounding in the repeated addition from adding a frame: `Play(20,
    // 0.5)` is 40 frames. A length that is no whole multiple of the frame is rounded up. The
    // policy ticks last, so it sees the loop and the clock already moved.
    for (double t = 0; t < seconds - 1e-9; t += frame) {
      meta.loop.Step(frame);
      meta.clock->Advance(platform::TimeSpan::FromSeconds(frame));
      policy->Tick();
    }
  }
  void SetLevel(int level) { meta.Get<TavexUserLevelData>()->CurrentLevel = level; }
  // `OpenTime` holds a number of launches, not a moment: 1 means the first session, 2 or more a
  // later one.
  void SetLaunches(int count) { meta.Get<TavexGameSessionData>()->OpenTime = count; }
  int WatchedInterstitials() { return meta.Get<TavexAdsData>()->WatchedInterstitialAds; }
  int WatchedRewarded() { return meta.Get<TavexAdsData>()->WatchedRewardedAds; }
  const std::vector<std::string>& Called() const { return adCalls; }
  platform::GameObject& ToastObject() {
    return toast->GetTransform().Find("Center/Toast")->GetGameObject();
  }

  // Members are built in this order and destroyed in reverse. The logs therefore come before the
  // fakes that write to them, and the policy goes before the toast, the services and the engine it
  // works with.
  testing::MetaCoreScope meta;
  services::testing::SignalScope signals{DeclarePolicySignals};
  std::vector<std::string> journal;
  std::vector<std::string> adCalls;
  // One log shared by all the fakes, so a test can check order across them, such as the break
  // popup opening before the network is asked for the ad.
  testing::CallLog calls;
  std::shared_ptr<testing::FakeAdService> max =
      std::make_shared<testing::FakeAdService>("Max", calls);
  std::shared_ptr<testing::FakeAdService> admob =
      std::make_shared<testing::FakeAdService>("AdMob", calls);
  std::shared_ptr<testing::FakeAppOpenService> appLovinOpen =
      std::make_shared<testing::FakeAppOpenService>("AppLovinAdsWrapper", calls);
  std::shared_ptr<testing::FakeAppOpenService> adMobOpen =
      std::make_shared<testing::FakeAppOpenService>("AdMobWrapper", calls);
  std::shared_ptr<services::testing::FakeRemoteConfig> remote =
      std::make_shared<services::testing::FakeRemoteConfig>();
  std::shared_ptr<services::RemoteConfigSetting> table =
      std::make_shared<services::RemoteConfigSetting>();
  std::shared_ptr<services::AdServicesConfig> config;
  std::shared_ptr<services::ThirdPartiesConfig> thirdParties =
      std::make_shared<services::ThirdPartiesConfig>();
  std::shared_ptr<testing::OpenRecordingScreenManager> screens =
      std::make_shared<testing::OpenRecordingScreenManager>(calls);
  std::shared_ptr<platform::Prefab> toastPrefab;
  std::shared_ptr<ToastController> toast;
  std::unique_ptr<TavexAdServiceWrapper> policy;
  platform::ConsoleCapture console;
};

// ---- Interstitial gates ----

struct GateCase {
  // Goes into `SCOPED_TRACE`, so a failed expectation names its row in the table.
  const char* name;
  Values values;
  std::string place = "BtnExit";
  int level = 1;
  int launches = 2;
  double played = 20;  // seconds of play before the request
  bool removed = false;
  bool allowed = false;        // without force
  bool allowedForced = false;  // with force
};

// Each row changes one thing from the first, which is allowed after 20 seconds of play. Where only
// play time is lacking, as at 10 seconds, the forced request still passes; where a switch,
// placement, level or removal refuses, force changes nothing.
TEST_F(AdPolicyTest, EachInterstitialGateInItsOrderWithForceLiftingOnlyThePlayTime) {
  const GateCase cases[] = {
      {"all defaults after the interval", {}, "BtnExit", 1, 2, 20, false, true, true},
      {"interstitials off",
       {{"enable_interstitial_ad", "false"}},
       "BtnExit",
       1,
       2,
       20,
       false,
       false,
       false},
      {"ads off", {{"enable_ads", "false"}}, "BtnExit", 1, 2, 20, false, false, false},
      {"placement not listed",
       {{"interstitial_ad_active_placements", "BtnPlay"}},
       "BtnExit",
       1,
       2,
       20,
       false,
       false,
       false},
      {"placement listed",
       {{"interstitial_ad_active_placements", "BtnPlay,BtnExit"}},
       "BtnExit",
       1,
       2,
       20,
       false,
       true,
       true},
      {"an empty entry allows all",
       {{"interstitial_ad_active_placements", "BtnPlay,"}},
       "BtnExit",
       1,
       2,
       20,
       false,
       true,
       true},
      {"ads removed", {}, "BtnExit", 1, 2, 20, true, false, false},
      {"below the start level",
       {{"interstitial_ad_start_level", "3"}},
       "BtnExit",
       2,
       2,
       20,
       false,
       false,
       false},
      {"at the start level",
       {{"interstitial_ad_start_level", "3"}},
       "BtnExit",
       3,
       2,
       20,
       false,
       true,
       true},
      {"inside the interval", {}, "BtnExit", 1, 2, 10, false, false, true},
      {"a custom capping of 0 removes the interval", {}, "Capped0", 1, 2, 1, false, true, true},
      {"a negative custom capping keeps it", {}, "CappedNeg", 1, 2, 10, false, false, true},
      {"first session: the first delay",
       {{"delay_first_inters_ad_interval", "30"}},
       "BtnExit",
       1,
       1,
       20,
       false,
       false,
       true},
      {"first session: the new-session delay does not apply",
       {{"delay_first_inters_new_session", "30"}},
       "BtnExit",
       1,
       1,
       20,
       false,
       true,
       true},
      {"later session: the new-session delay",
       {{"delay_first_inters_new_session", "30"}},
       "BtnExit",
       1,
       2,
       20,
       false,
       false,
       true},
  };
  // Zero and a negative number mean different things. With 0 the placement has no interval and is
  // allowed after 1 second; with -1 the setting is ignored and the usual interval still refuses it
  // at 10 seconds.
  thirdParties->mAdvertisingSettings.CustomInterstitialCappingTime["Capped0"].AndroidCapping = 0;
  thirdParties->mAdvertisingSettings.CustomInterstitialCappingTime["CappedNeg"].AndroidCapping = -1;
  for (const GateCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(c.level);
    SetLaunches(c.launches);
    // Only Max reports the removal while AdMob does not, so the row also shows that one network is
    // enough to close the gate.
    max->removed = c.removed;
    Start(c.values);
    // Half-second frames add up exactly in binary, so the play time is exactly 20 and no row
    // depends on rounding. Nothing is shown between the two questions below, so both are put to
    // the same state.
    Play(c.played, 0.5);
    EXPECT_EQ(policy->CanShowInterstitialAd(c.place), c.allowed);
    EXPECT_EQ(policy->CanShowInterstitialAd(c.place, true), c.allowedForced);
  }
}

// The two waits are 40 and 10 seconds. At 20 the first delay refuses, so the ad has to be forced;
// showing it restarts the play time, and 11 seconds later the request passes, which it could not
// if the 40 still held.
TEST_F(AdPolicyTest, TheFirstDelayHoldsOnlyUntilTheFirstInterstitialOfTheRunIsDisplayed) {
  SetLaunches(1);
  Start({{"delay_first_inters_ad_interval", "40"}, {"interstitial_ad_interval", "10"}});
  max->interstitialReady = true;
  Play(20, 0.5);
  EXPECT_FALSE(policy->CanShowInterstitialAd("BtnExit"));
  EXPECT_TRUE(policy->ShowInterstitialAd("BtnExit", {}, true));
  // The fake network only records the request, so the test itself sends the signals that a real
  // one would send when the ad appears and closes.
  signals.bus->Fire(services::InterstitialAdDisplayedSignal("BtnExit"));
  signals.bus->Fire(services::InterstitialAdClosedSignal("BtnExit"));
  Play(11, 0.5);
  EXPECT_TRUE(policy->CanShowInterstitialAd("BtnExit"));  // only the interval now
}

// With the time scale at 0, three seconds still count as 3, and a single five-second frame brings
// the total to 8. With focus capping on, the same long frame adds nothing while one of 0.9 seconds
// is counted.
TEST_F(AdPolicyTest, ThePlayTimeClockRunsOnUnscaledTimeAndSkipsLongFramesWithFocusCapping) {
  Start();
  meta.loop.SetTimeScale(0);
  Play(3, 0.5);
  EXPECT_FLOAT_EQ(policy->TotalNoAdsPlayingTime(), 3);
  Play(5, 5);
  EXPECT_FLOAT_EQ(policy->TotalNoAdsPlayingTime(), 8);

  thirdParties->mAdvertisingSettings.enableInterCappingTimeFocus = true;
  Start();
  Play(5, 5);
  EXPECT_FLOAT_EQ(policy->TotalNoAdsPlayingTime(), 0);
  Play(0.9, 0.9);
  EXPECT_NEAR(policy->TotalNoAdsPlayingTime(), 0.9, 1e-6);
}

// ---- Showing interstitials ----

TEST_F(AdPolicyTest, AnInterstitialGoesToTheFirstReadyServiceAndItsCallbackHearsTheClose) {
  Start();
  Play(16, 0.5);
  // Max is left not ready, so the request has to pass over the first service and reach the second.
  admob->interstitialReady = true;
  std::vector<bool> finished;
  EXPECT_TRUE(
      policy->ShowInterstitialAd("BtnExit", [&](bool shown) { finished.push_back(shown); }));
  EXPECT_THAT(calls, ElementsAre("AdMob: inter BtnExit"));
  EXPECT_THAT(Called(), ElementsAre("InterstitialAdEligibleSignal(BtnExit)",
                                    "InterstitialAdCalledSignal(BtnExit) AdMob INTER BtnExit USD"));
  EXPECT_EQ(WatchedInterstitials(), 1);
  // The play time restarts as soon as the ad is started, while the callback keeps waiting for the
  // close.
  EXPECT_FLOAT_EQ(policy->TotalNoAdsPlayingTime(), 0);
  EXPECT_THAT(finished, IsEmpty());
  signals.bus->Fire(services::InterstitialAdClosedSignal("BtnExit"));
  EXPECT_THAT(finished, ElementsAre(true));

  // The first show took the play time back to zero, so the interval has to be played again before
  // an unforced request can pass.
  Play(16, 0.5);
  EXPECT_TRUE(
      policy->ShowInterstitialAd("BtnExit", [&](bool shown) { finished.push_back(shown); }));
  signals.bus->Fire(services::InterstitialAdDisplayedFailedSignal("BtnExit"));
  EXPECT_THAT(finished, ElementsAre(true, false));
  EXPECT_FLOAT_EQ(policy->TotalNoAdsPlayingTime(), 0);  // reset by the show
}

TEST_F(AdPolicyTest, EveryRefusedOrSupersededInterstitialStillAnswersItsCaller) {
  Start();
  std::vector<bool> finished;
  auto record = [&](bool shown) { finished.push_back(shown); };
  EXPECT_FALSE(policy->ShowInterstitialAd("BtnExit", record));  // inside the interval
  EXPECT_TRUE(console.Contains("InterstitialAd was not passed interval"));
  EXPECT_FALSE(policy->ShowInterstitialAd("BtnExit", record, true));  // none loaded
  EXPECT_TRUE(console.Contains("vantorlog: ShowInterstitialAd - InterstitialAd was not loaded"));
  EXPECT_THAT(finished, ElementsAre(false, false));
  // Two requests, yet one signal: the first was stopped by the interval before being announced,
  // while the forced one passed the gates and then found no ad loaded.
  EXPECT_THAT(Called(), ElementsAre("InterstitialAdEligibleSignal(BtnExit)"));

  max->interstitialReady = true;
  // Only one callback can wait at a time. The second request answers the first caller with false
  // before taking its place, so the later close reaches the second caller alone.
  EXPECT_TRUE(policy->ShowInterstitialAd("First", record, true));
  EXPECT_TRUE(policy->ShowInterstitialAd("Second", record, true));
  EXPECT_THAT(finished, ElementsAre(false, false, false));  // the first is answered at once
  signals.bus->Fire(services::InterstitialAdClosedSignal("Second"));
  EXPECT_THAT(finished, ElementsAre(false, false, false, true));
}

TEST_F(AdPolicyTest, WithBreakAdsTheAdFollowsThePopupByHalfASecondOfUnscaledTime) {
  thirdParties->mAdvertisingSettings.enableBreakAds = true;
  Start();
  max->interstitialReady = true;
  meta.loop.SetTimeScale(0);
  EXPECT_TRUE(policy->ShowInterstitialAd("BtnExit", {}, true));
  EXPECT_THAT(calls, ElementsAre("open BreakAdsPopupPresenter"));
  // The request already returned true and was announced as eligible, but the called signal waits
  // until the network is really asked, after the popup's delay.
  EXPECT_THAT(Called(), ElementsAre("InterstitialAdEligibleSignal(BtnExit)"));
  // 0.45 seconds falls short of the half second and the next 0.1 carries it past. With the time
  // scale at 0, a delay on scaled time would never end.
  Play(0.45);
  EXPECT_EQ(calls.size(), 1u);
  Play(0.1);
  EXPECT_THAT(calls, ElementsAre("open BreakAdsPopupPresenter", "Max: inter BtnExit"));
  EXPECT_THAT(Called(), ElementsAre("InterstitialAdEligibleSignal(BtnExit)",
                                    "InterstitialAdCalledSignal(BtnExit) Max INTER BtnExit USD"));
}

// ---- Rewarded ads ----

TEST_F(AdPolicyTest, RewardedAdsOffOrAFreePlacementCompleteAtOnceWithoutAnAd) {
  int completed = 0;
  // No network has a rewarded ad ready in this test, so both completions can come only from
  // skipping the ad.
  Start({{"enable_rewarded_ad", "false"}});
  policy->ShowRewardedAd("BtnClaimReward", [&] { ++completed; });
  Start({{"Rewared_ad_free_placements", "BtnFree"}});
  policy->ShowRewardedAd("BtnFree", [&] { ++completed; });
  EXPECT_EQ(completed, 2);
  EXPECT_THAT(Called(), IsEmpty());
  EXPECT_EQ(WatchedRewarded(), 0);
}

TEST_F(AdPolicyTest, ARewardedAdNotReadyFailsBeforeTheToastThereIsNoAds) {
  Start();
  platform::GameObject& shown = ToastObject();
  auto& text =
      *shown.GetTransform().Find("Text")->GetGameObject().GetComponent<platform::ui::Text>();
  bool failed = false;
  policy->ShowRewardedAd(
      "BtnClaimReward", [] { FAIL(); },
      [&] {
        failed = true;
        // The failure callback must run while the toast is still hidden; the checks after the
        // request then find it visible, which fixes the order of the two.
        EXPECT_FALSE(shown.ActiveSelf());
      });
  EXPECT_TRUE(failed);
  EXPECT_TRUE(shown.ActiveSelf());
  EXPECT_EQ(text.GetText(), "There is no Ads!");
  EXPECT_TRUE(console.Contains("Rewarded was not loaded"));
  EXPECT_THAT(Called(), ElementsAre("RewardedAdEligibleSignal(BtnClaimReward)"));
  EXPECT_EQ(WatchedRewarded(), 0);
}

TEST_F(AdPolicyTest, AReadyRewardedAdIsCountedWhenCalledAndItsRewardRestartsThePlayTime) {
  Start();
  Play(5, 0.5);
  admob->rewardedReady = true;
  int completed = 0;
  int failed = 0;
  policy->ShowRewardedAd(
      "BtnClaimReward", [&] { ++completed; }, [&] { ++failed; });
  EXPECT_THAT(calls, ElementsAre("AdMob: rewarded BtnClaimReward"));
  EXPECT_THAT(Called(), ElementsAre("RewardedAdEligibleSignal(BtnClaimReward)",
                                    "RewardedAdCalledSignal(BtnClaimReward) AdMob REWARDED "
                                    "BtnClaimReward USD"));
  EXPECT_EQ(WatchedRewarded(), 1);
  // Unlike an interstitial, starting a rewarded ad leaves the play time alone at 5; only the
  // earned reward takes it to zero.
  EXPECT_FLOAT_EQ(policy->TotalNoAdsPlayingTime(), 5);
  // The fake keeps the callbacks it was given, so the test can play the network's part and report
  // a reward, then a failure.
  admob->completed();
  EXPECT_EQ(completed, 1);
  EXPECT_FLOAT_EQ(policy->TotalNoAdsPlayingTime(), 0);
  admob->failed();
  EXPECT_EQ(failed, 1);
  EXPECT_TRUE(policy->IsRewardedAdReady("BtnClaimReward"));
}

// ---- App-open ads ----

TEST_F(AdPolicyTest, TheFirstOpenAppOpenAdWaitsForItsLaunchAndItsServiceWithinTheThreshold) {
  SetLaunches(1);
  Start();  // "aoa_start_session" 2, "use_aoa_admob" true, threshold 5 s
  // The service is ready but this is launch 1 and the start session is 2, so the launch count
  // alone holds the ad back.
  adMobOpen->ready = true;
  Play(0.5);
  EXPECT_THAT(calls, IsEmpty());

  SetLaunches(2);
  adMobOpen->ready = false;
  appLovinOpen->ready = true;  // not the service the switch names
  Play(1);
  EXPECT_THAT(calls, IsEmpty());
  adMobOpen->ready = true;
  // About 1.6 seconds have been played by now, well inside the threshold of 5, so a service that
  // becomes ready late can still show its ad.
  Play(0.1);
  EXPECT_THAT(calls, ElementsAre("AdMobWrapper: app open"));
  EXPECT_TRUE(policy->IsOpenedAOAFirstOpen());
  Play(1);
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AdPolicyTest, AfterTheThresholdNoFirstOpenAdComesAndTheEligibleSignalFiredOnce) {
  // Both recorders are set up before `Start`, so a signal sent while the policy is starting would
  // be counted too.
  std::vector<std::string> opens;
  services::testing::Record<services::AppOpenEligibleSignal>(
      *signals.bus, opens, [](const services::AppOpenEligibleSignal&) { return "eligible"; });
  services::testing::Record<services::AppOpenCalledSignal>(
      *signals.bus, opens, [](const services::AppOpenCalledSignal&) { return "called"; });
  Start({{"use_aoa_admob", "false"}});
  Play(5.5);
  EXPECT_TRUE(console.Contains("AOA loading time for first open over the threshold"));
  // With the switch off this is the service the policy would use, so only the passed threshold
  // explains why no ad comes.
  appLovinOpen->ready = true;
  Play(1);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(opens, ElementsAre("eligible"));
  EXPECT_FALSE(policy->IsOpenedAOAFirstOpen());
}

TEST_F(AdPolicyTest, AResumeShowsAnAppOpenAdOnlyAfterLongEnoughAwayAndNotRightAfterAnAd) {
  Start({{"min_pause_second_to_show_aoa_ad", "3"}});
  Play(6);  // the first-open window has passed
  adMobOpen->ready = true;
  // The clock jumps while no frame runs, so time away adds no play time and gives delayed work in
  // the policy no chance to go on.
  auto away = [&](double seconds) {
    signals.bus->Fire(framework::ApplicationPauseSignal{true});
    meta.clock->Advance(platform::TimeSpan::FromSeconds(seconds));
    signals.bus->Fire(framework::ApplicationPauseSignal{false});
  };
  away(2);
  EXPECT_TRUE(console.Contains("AOA background time: 2"));
  EXPECT_THAT(calls, IsEmpty());

  signals.bus->Fire(services::RewardedAdDisplayedSignal("BtnClaimReward"));
  signals.bus->Fire(services::RewardedAdClosedSignal("BtnClaimReward"));
  Play(0.5);
  away(4);  // within 1 s of the close: the resume was the ad's own
  EXPECT_THAT(calls, IsEmpty());
  // Together with the 0.5 seconds before, this makes 1.1 seconds of frames since the close, enough
  // for the guard to clear; the same four seconds away now bring the ad.
  Play(0.6);
  away(4);
  EXPECT_THAT(calls, ElementsAre("AdMobWrapper: app open"));

  signals.bus->Fire(OnRequestPermissionStartSignal{});
  away(10);  // a permission prompt is not a return to the game either
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(AdPolicyTest, OnResumeAnInterstitialMayComeInsteadOfTheAppOpenAd) {
  Start({{"is_inters_instead_aoa_resume", "true"}});
  // Sixteen seconds satisfy the interstitial interval and also outlast the first-open window. The
  // app-open service becomes ready only afterwards, so it can't show an ad earlier and the resume
  // has both kinds to choose from.
  Play(16);
  max->interstitialReady = true;
  adMobOpen->ready = true;
  signals.bus->Fire(framework::ApplicationPauseSignal{true});
  signals.bus->Fire(framework::ApplicationPauseSignal{false});
  EXPECT_THAT(calls, ElementsAre("Max: inter inter_aoa"));
}

// ---- Banners and removing ads ----

TEST_F(AdPolicyTest, ABannerHiddenBeforeItsServiceIsReadyNeverShows) {
  Start();
  // The banner flow has to wait for its service, which lets the hide arrive first. When the
  // service becomes ready the waiting flow must notice this: no banner request and no "on" state
  // may appear.
  max->initialized = false;
  policy->ShowBannerAd();
  policy->HideBannerAd();
  max->initialized = true;
  Play(0.1);
  EXPECT_THAT(calls, ElementsAre("destroy collapsible", "Max: hide banner"));
  EXPECT_THAT(journal, ElementsAre("banner state off"));
}

TEST_F(AdPolicyTest, ABannerShowsThroughTheFirstServiceAndAnUnwantedOneIsTakenAway) {
  Start();
  policy->ShowBannerAd();
  EXPECT_THAT(calls, ElementsAre("destroy collapsible", "Max: banner 320x50"));
  EXPECT_THAT(journal, ElementsAre("banner state on"));
  policy->HideBannerAd();
  calls.clear();
  // A banner can finish loading after it was hidden. The policy answers the late signal by hiding
  // it again, or it would stay over a screen that no longer wants it.
  signals.bus->Fire(services::BannerAdPresentedSignal("banner"));
  EXPECT_THAT(calls, ElementsAre("Max: hide banner"));

  calls.clear();
  journal.clear();
  policy->RemoveAds();
  EXPECT_THAT(calls, ElementsAre("Max: remove ads", "AdMob: remove ads", "hide mrec",
                                 "destroy collapsible", "Max: destroy banner"));
  EXPECT_THAT(journal, ElementsAre("ads removed"));
  EXPECT_TRUE(policy->IsRemovedAds());
  policy->ShowBannerAd();
  // The count is still the five calls made by the removal, so the banner request that followed
  // reached no service.
  EXPECT_EQ(calls.size(), 5u);
}

TEST_F(AdPolicyTest, TheCaptureBuildPolicyShowsNothingAndGrantsEverything) {
  Start<TavexAdServiceWrapperCreative>();
  std::vector<bool> finished;
  int completed = 0;
  policy->ShowBannerAd();
  // The return value and the callback differ on purpose here: false because no ad is being shown,
  // true so that the caller goes on as after a closed ad.
  EXPECT_FALSE(
      policy->ShowInterstitialAd("BtnExit", [&](bool shown) { finished.push_back(shown); }));
  policy->ShowRewardedAd("BtnClaimReward", [&] { ++completed; });
  EXPECT_TRUE(policy->IsRewardedAdReady("BtnClaimReward"));
  EXPECT_THAT(finished, ElementsAre(true));
  EXPECT_EQ(completed, 1);
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_THAT(Called(), IsEmpty());
}

}  // namespace
}  // namespace metagame
