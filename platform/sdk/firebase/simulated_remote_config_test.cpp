/*
 * Exercises the simulated Remote Config through its public interface, following values from the
 * data folder's file or a script through fetch and activation to the reads. The tests cover a
 * second run over the same folder, each way a fetch can end, and failures of the file and of the
 * activation. Answers come from worker threads, so the tests run the loop until a future is done
 * before checking it.
 */
#include "platform/sdk/firebase/simulated_remote_config.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/sdk/testing/scratch_dir.hpp"

namespace platform::sdk::firebase {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Clock = std::chrono::system_clock;

// A fixed time, so fetchTime and the end of throttling can be compared exactly.
const Clock::time_point kNow = Clock::from_time_t(1'700'000'000);

// Configs built from the same scratch folder share its files, which lets a second one stand for a
// later run.
SimulationSettings Settings(const ScratchDir& dir) {
  SimulationSettings settings;
  settings.dataDir = dir.Path();
  settings.utcNow = [] { return kNow; };
  return settings;
}

// Runs the loop until the future is done.
template <class T>
Future<T> Finish(TestLoop& loop, Future<T> future) {
  // A timeout is reported here but does not end the test; calling Result() on the returned future
  // then throws.
  EXPECT_TRUE(loop.RunUntil([&] { return future.IsCompleted(); }));
  return future;
}

TEST(SimulatedRemoteConfig, ServesTheDataFolderValuesOnceActivatedAndKeepsThemForTheNextRun) {
  TestLoop loop;
  ScratchDir dir;
  // The entries check how a boolean, an integer, a fraction and a text turn into text. The null
  // entry must be dropped, so it is missing from the keys below.
  dir.Write("firebase_remote_config.json", R"({"enable_ads": true, "interval_load_ads": 5,
      "aoa_loading_threshold": 2.5, "interstitial_ad_active_placements": "BtnExit,BtnShop",
      "unset": null})");
  {
    // The enclosing block destroys this config before the next run is built, so only the folder's
    // files link the two.
    SimulatedRemoteConfig config(Settings(dir), loop);
    EXPECT_THAT(*config.Keys(), IsEmpty());

    // Becomes true only when the continuation runs on the main thread, so the wait below checks
    // both the completion and the thread.
    bool fetchedOnMain = false;
    auto fetch = config.FetchAsync(0);
    fetch.ContinueWithOnMainThread(
        [&](const Future<void>&) { fetchedOnMain = loop.IsMainThread(); });
    EXPECT_TRUE(loop.RunUntil([&] { return fetchedOnMain; }));
    EXPECT_FALSE(fetch.IsFaulted());
    EXPECT_EQ(config.Info().lastFetchStatus, LastFetchStatus::Success);
    EXPECT_EQ(config.Info().fetchTime, kNow);
    EXPECT_EQ(config.GetValue("enable_ads").stringValue, "");  // fetched, not active yet

    EXPECT_TRUE(Finish(loop, config.ActivateAsync()).Result());
    EXPECT_EQ(config.GetValue("enable_ads").stringValue, "true");
    EXPECT_EQ(config.GetValue("interval_load_ads").stringValue, "5");
    EXPECT_EQ(config.GetValue("aoa_loading_threshold").stringValue, "2.5");
    EXPECT_EQ(config.GetValue("interstitial_ad_active_placements").stringValue, "BtnExit,BtnShop");
    // The keys come back sorted, not in the file's order.
    EXPECT_THAT(*config.Keys(),
                ElementsAre("aoa_loading_threshold", "enable_ads",
                            "interstitial_ad_active_placements", "interval_load_ads"));
    EXPECT_FALSE(Finish(loop, config.ActivateAsync()).Result());  // nothing new
    EXPECT_THAT(config.Journal().Names(),
                ElementsAre("FetchAsync", "ActivateAsync", "ActivateAsync"));
    EXPECT_EQ(config.Journal().Calls()[0].args["cache_expiration_seconds"], 0.0);
  }
  dir.Write("firebase_remote_config.json", R"({"interval_load_ads": 8})");
  // The server file already says 8, but this config starts from the activated file of the first
  // run, which says 5.
  SimulatedRemoteConfig nextRun(Settings(dir), loop);
  EXPECT_EQ(nextRun.GetValue("interval_load_ads").stringValue, "5");  // before this run's fetch
  Finish(loop, nextRun.FetchAsync(0));
  Finish(loop, nextRun.ActivateAsync());
  EXPECT_EQ(nextRun.GetValue("interval_load_ads").stringValue, "8");
  // Activation replaces the whole set instead of merging, so a key missing from the new file reads
  // as empty.
  EXPECT_EQ(nextRun.GetValue("enable_ads").stringValue, "");
}

// Each case pairs a scripted outcome with the expected future state, the reported info and whether
// an activation finds new values. The two sides vary separately: the pending case completes its
// future while the status stays Pending, and the cancelled case still delivers values.
TEST(SimulatedRemoteConfig, FetchFutureAndFetchStatusAreScriptedApart) {
  struct Case {
    const char* name;
    FetchOutcome outcome;
    bool faulted, canceled;
    LastFetchStatus status;
    FetchFailureReason reason;
    bool takesValues;
  };
  const auto until = kNow + std::chrono::hours(1);
  const std::vector<Case> cases = {
      {"success", FetchOutcome::Success(), false, false, LastFetchStatus::Success,
       FetchFailureReason::Invalid, true},
      {"error", FetchOutcome::Failure(FetchFailureReason::Error), true, false,
       LastFetchStatus::Failure, FetchFailureReason::Error, false},
      {"throttled", FetchOutcome::Throttled(until), true, false, LastFetchStatus::Failure,
       FetchFailureReason::Throttled, false},
      {"pending", FetchOutcome::StillPending(), false, false, LastFetchStatus::Pending,
       FetchFailureReason::Invalid, false},
      {"cancelled after success", FetchOutcome::Success().EndsBy(FetchOutcome::Ending::Cancels),
       false, true, LastFetchStatus::Success, FetchFailureReason::Invalid, true},
  };
  TestLoop loop;
  ScratchDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new config for each case keeps fetched values and info from carrying over. The folder is
    // shared, so values activated by an earlier case are read back, but ActivateAsync answers by
    // newly fetched values alone.
    SimulatedRemoteConfig config(Settings(dir), loop);
    config.SetServerValues({{"use_aoa_admob", "false"}});
    config.QueueFetch(c.outcome);
    auto fetch = Finish(loop, config.FetchAsync(0));
    EXPECT_EQ(fetch.IsFaulted(), c.faulted);
    EXPECT_EQ(fetch.IsCanceled(), c.canceled);
    const ConfigInfo info = config.Info();
    EXPECT_EQ(info.lastFetchStatus, c.status);
    EXPECT_EQ(info.lastFetchFailureReason, c.reason);
    // Of these outcomes only the throttled one sets an end time.
    if (c.reason == FetchFailureReason::Throttled) {
      EXPECT_EQ(info.throttledEndTime, until);
    }
    EXPECT_EQ(Finish(loop, config.ActivateAsync()).Result(), c.takesValues);
  }
}

TEST(SimulatedRemoteConfig, NoAnswerAndFailures) {
  TestLoop loop;
  ScratchDir dir;
  ConsoleCapture console;
  dir.Write("firebase_remote_config.json", "{not json");
  SimulatedRemoteConfig config(Settings(dir), loop);

  // The first fetch uses up this outcome, so the second falls back to the default one and reads
  // the malformed file.
  config.QueueFetch(FetchOutcome::Never());
  auto silent = config.FetchAsync(0);
  loop.RunFor(60.0);
  EXPECT_FALSE(silent.IsCompleted());

  auto unreadable = Finish(loop, config.FetchAsync(0));  // the server file is malformed
  EXPECT_TRUE(unreadable.IsFaulted());
  EXPECT_EQ(config.Info().lastFetchFailureReason, FetchFailureReason::Error);
  EXPECT_TRUE(console.Contains("firebase_remote_config.json: malformed JSON"));

  // Scripted values take the place of the malformed file, so the next fetch succeeds and leaves
  // something to activate. Without that, the empty read after the fault would prove nothing.
  config.SetServerValues({{"enable_ads", "false"}});
  Finish(loop, config.FetchAsync(0));
  config.FaultNextActivation("Disk full");
  auto faulted = Finish(loop, config.ActivateAsync());
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_EQ(faulted.ErrorMessage(), "Disk full");
  EXPECT_EQ(config.GetValue("enable_ads").stringValue, "");

  // An absent key collection gives nullopt, unlike the empty list of a config without active
  // values.
  config.SetKeysAbsent(true);
  EXPECT_FALSE(config.Keys());
}

}  // namespace
}  // namespace platform::sdk::firebase
