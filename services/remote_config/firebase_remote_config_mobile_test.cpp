/*
 * Runs the provider over simulated Firebase objects on a loop the tests step themselves, and
 * checks what it answers before, during and after its start. Each test first scripts the
 * simulation (server values, fetch outcomes, a faulted activation), then usually calls Initialize
 * and runs the loop until the signal or a console line shows the outcome. The signal subscription
 * and the console capture belong to the fixture, so they still record when a provider fails or is
 * gone.
 */
#include "services/remote_config/firebase_remote_config_mobile.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/firebase/simulated_firebase_app.hpp"
#include "platform/sdk/firebase/simulated_remote_config.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"
#include "services/remote_config/remote_config_helpers.hpp"
#include "services/testing/signal_scope.hpp"

namespace services {
namespace {

using namespace platform::sdk::firebase;
using Clock = std::chrono::system_clock;

// 2023-11-14 22:13:20 UTC.
const Clock::time_point kNow = Clock::from_time_t(1'700'000'000);

class FirebaseRemoteConfigTest : public ::testing::Test {
 protected:
  // The signal is declared while the scope's container is being built, ahead of the Subscribe call
  // below and of the provider that fires it.
  FirebaseRemoteConfigTest()
      : signals([](platform::di::ContainerBuilder& builder) {
          framework::SignalBusKovix::DeclareSignal<RemoteConfigFetchedSucceededSignal>(builder);
        }) {
    // A fixed clock makes the logged times predictable: a fetch prints as 22:13:20, and a throttle
    // that ends an hour later as 23:13:20.
    settings.utcNow = [] { return kNow; };
    remote = std::make_shared<SimulatedRemoteConfig>(settings, loop);
    provider = std::make_shared<FirebaseRemoteConfigMobile>(
        std::make_shared<framework::LogService>(), signals.bus, app, remote);
    // Keeps the pointer each signal carries, so a test can check how often it fired and for which
    // provider.
    signals.bus->Subscribe<RemoteConfigFetchedSucceededSignal>(
        &fired,
        [this](const RemoteConfigFetchedSucceededSignal& s) { fired.push_back(s.RemoteConfig); });
  }

  // Runs frames until the console has shown `line`.
  bool RunUntilLogged(std::string_view line) {
    return loop.RunUntil([&] { return capture.Contains(line); });
  }

  // Declared first because the initializer of `app` takes it. Members are destroyed in reverse
  // order, so the provider and the simulations are released before the loop.
  platform::TestLoop loop;
  platform::ConsoleCapture capture;
  testing::SignalScope signals;
  platform::sdk::SimulationSettings settings;
  std::shared_ptr<SimulatedFirebaseApp> app = std::make_shared<SimulatedFirebaseApp>(loop);
  std::shared_ptr<SimulatedRemoteConfig> remote;
  std::shared_ptr<FirebaseRemoteConfigMobile> provider;
  std::vector<IRemoteConfig*> fired;
};

TEST_F(FirebaseRemoteConfigTest, DefaultsUntilActivatedThenRemoteValuesAndBadValues) {
  remote->SetServerValues({{"enable_ads", "yes"},
                           {"enable_banner_ad", "False"},
                           {"interval_load_ads", "abc"},
                           {"interstitial_ad_interval", "30"},
                           {"aoa_loading_threshold", "2.5"},
                           {"Rewared_ad_free_placements", "replay,unlock"}});
  // The server already holds values, but nothing has been fetched: the interval answers 15 and not
  // 30.
  EXPECT_TRUE(provider->GetRemoteConfigBoolValue("enable_ads", true));
  EXPECT_EQ(provider->GetRemoteConfigIntValue("interstitial_ad_interval", 15), 15);
  EXPECT_EQ(provider->GetRemoteConfigStringValue("Rewared_ad_free_placements", "d"), "d");

  // Both this variable and the default passed below are true, so only the remote "False" can turn
  // it false.
  bool asyncValue = true;
  int asyncCalls = 0;
  provider->GetRemoteConfigBoolValueAsync(
      "enable_banner_ad",
      [&](bool v) {
        asyncValue = v;
        ++asyncCalls;
      },
      true);

  provider->Initialize();
  ASSERT_TRUE(loop.RunUntil([&] { return !fired.empty(); }));
  EXPECT_TRUE(provider->IsConfigFetchedSucceed());
  // Exactly one signal, carrying this provider as its IRemoteConfig.
  EXPECT_EQ(fired, std::vector<IRemoteConfig*>{provider.get()});
  EXPECT_FALSE(provider->GetRemoteConfigBoolValue("enable_ads", true));  // "yes" reads false
  EXPECT_FALSE(provider->GetRemoteConfigBoolValue("enable_banner_ad", true));
  // A successful fetch does not change a key the server lacks: it still answers the caller's
  // default, unlike "yes", which is present but unreadable.
  EXPECT_TRUE(provider->GetRemoteConfigBoolValue("absent", true));
  EXPECT_EQ(provider->GetRemoteConfigIntValue("interval_load_ads", 5), 5);  // "abc": default
  EXPECT_EQ(provider->GetRemoteConfigIntValue("interstitial_ad_interval", 15), 30);
  EXPECT_FLOAT_EQ(provider->GetRemoteConfigFloatValue("aoa_loading_threshold", 5), 2.5f);
  EXPECT_EQ(provider->GetRemoteConfigStringValue("Rewared_ad_free_placements", ""),
            "replay,unlock");
  // The waiting coroutine checks the flag once a frame, so it gets one more frame after the fetch.
  // A count of 1 shows the setter ran once and not on every frame.
  loop.Step(platform::TestLoop::kFrame);
  EXPECT_EQ(asyncCalls, 1);
  EXPECT_FALSE(asyncValue);

  for (const char* line :
       {"vantorlog: FirebaseRemoteConfig InitFirebase",
        "vantorlog: FirebaseRemoteConfig CheckAndFixDependenciesAsync Available",
        "vantorlog: FirebaseRemoteConfig Fetch completed successfully!",
        "vantorlog: FirebaseRemoteConfig FetchComplete Success",
        "vantorlog: FirebaseRemoteConfig Remote data loaded and ready (last fetch time "
        "11/14/2023 22:13:20)."}) {
    EXPECT_TRUE(capture.Contains(line)) << line;
  }
}

// The fetch and activation are made directly on the SDK to stand for an earlier run. The provider
// itself is never initialized, so its own fetched flag stays false.
TEST_F(FirebaseRemoteConfigTest, ValuesActivatedInAnEarlierRunAreReadAsTextOnlyBeforeTheFetch) {
  remote->SetServerValues(
      {{"interstitial_ad_active_placements", "BtnExit"}, {"interstitial_ad_interval", "30"}});
  remote->FetchAsync(0);
  ASSERT_TRUE(
      loop.RunUntil([&] { return remote->Info().lastFetchStatus == LastFetchStatus::Success; }));
  // Fetched values become readable only once activated, so the fetch must have succeeded before
  // this call.
  auto activation = remote->ActivateAsync();
  ASSERT_TRUE(loop.RunUntil([&] { return activation.IsCompleted(); }));

  EXPECT_EQ(provider->GetRemoteConfigStringValue("interstitial_ad_active_placements", ""),
            "BtnExit");
  // The SDK holds 30 by now, but typed reads wait for this run's fetch, so the default 15 comes
  // back while the text read above already answers.
  EXPECT_EQ(provider->GetRemoteConfigIntValue("interstitial_ad_interval", 15), 15);
  remote->SetKeysAbsent(true);
  EXPECT_EQ(provider->GetRemoteConfigStringValue("interstitial_ad_active_placements", "d"), "d");
}

TEST_F(FirebaseRemoteConfigTest, AFailedStartKeepsTheDefaultsForTheRun) {
  struct Case {
    const char* name;
    std::optional<FetchOutcome> fetch;  // none: the dependency check fails
    const char* lastLine;
  };
  const Case cases[] = {
      {"dependencies", std::nullopt,
       "Could not resolve all Firebase dependencies: UnavailableMissing"},
      {"cancelled",
       FetchOutcome::Failure(FetchFailureReason::Invalid).EndsBy(FetchOutcome::Ending::Cancels),
       "vantorlog: FirebaseRemoteConfig Fetch canceled."},
      {"pending", FetchOutcome::StillPending(),
       "vantorlog: FirebaseRemoteConfig Latest Fetch call still pending."},
      {"throttled", FetchOutcome::Throttled(kNow + std::chrono::hours(1)),
       "vantorlog: FirebaseRemoteConfig Fetch throttled until 11/14/2023 23:13:20"},
      {"error", FetchOutcome::Failure(FetchFailureReason::Error),
       "vantorlog: FirebaseRemoteConfig Fetch failed for unknown reason"},
      {"invalid", FetchOutcome::Failure(FetchFailureReason::Invalid),
       "vantorlog: FirebaseRemoteConfig FetchComplete Failure"},
  };
  // Each case gets its own app, remote and provider, so no scripted outcome leaks into the next.
  // The bus and `fired` are shared, so a signal from any case would fail the check below.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto freshRemote = std::make_shared<SimulatedRemoteConfig>(settings, loop);
    auto freshApp = std::make_shared<SimulatedFirebaseApp>(loop);
    freshRemote->SetServerValues({{"interstitial_ad_interval", "30"}});
    if (c.fetch) {
      freshRemote->QueueFetch(*c.fetch);
    } else {
      freshApp->ScriptDependencyStatus(DependencyStatus::UnavailableMissing);
    }
    auto fresh = std::make_shared<FirebaseRemoteConfigMobile>(
        std::make_shared<framework::LogService>(), signals.bus, freshApp, freshRemote);
    // The wait below searches all captured text, so a line left from an earlier case could end it
    // too soon.
    capture.Clear();
    fresh->Initialize();
    ASSERT_TRUE(RunUntilLogged(c.lastLine));
    // Runs on past the last expected line, so that a late signal or flag change would still be
    // caught.
    loop.RunFor(1);
    EXPECT_FALSE(fresh->IsConfigFetchedSucceed());
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(fresh->GetRemoteConfigIntValue("interstitial_ad_interval", 15), 15);
  }
}

// The fetch succeeds and only the activation faults; the flag is still set and the signal still
// sent, so listeners are not left waiting.
TEST_F(FirebaseRemoteConfigTest, AFaultedActivationStillCountsAsFetched) {
  remote->FaultNextActivation("Disk full");
  provider->Initialize();
  ASSERT_TRUE(loop.RunUntil([&] { return !fired.empty(); }));
  EXPECT_TRUE(provider->IsConfigFetchedSucceed());
}

// The fixture drops its provider before the loop has run a frame, so the answers come later. The
// subscription is still in place and would record a signal if one were sent.
TEST_F(FirebaseRemoteConfigTest, AnAnswerAfterTheProviderIsGoneIsDropped) {
  provider->Initialize();
  provider.reset();
  loop.RunFor(2);
  EXPECT_TRUE(fired.empty());
}

}  // namespace
}  // namespace services
