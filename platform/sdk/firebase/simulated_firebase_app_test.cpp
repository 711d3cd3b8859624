/*
 * Runs the simulated dependency check on a test loop and checks which thread its continuations run
 * on and what status they see. It also checks that a check scripted to give no answer leaves its
 * future pending.
 */
#include "platform/sdk/firebase/simulated_firebase_app.hpp"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/core/testing/test_loop.hpp"

namespace platform::sdk::firebase {
namespace {

TEST(SimulatedFirebaseApp, DependencyCheckAnswersOnAWorkerThread) {
  TestLoop loop;
  SimulatedFirebaseApp app{loop};
  // Atomic because a worker writes while the test thread reads. The value -1 means not run yet, 0
  // ran off the main thread and 1 ran on it.
  std::atomic<int> continuedOnMain{-1}, onMainThread{-1}, lateOnMain{-1};
  // Starts with a status other than the expected one, so Available can only come from the
  // continuation.
  std::atomic<DependencyStatus> status{DependencyStatus::UnavailableOther};

  auto check = app.CheckAndFixDependenciesAsync();
  check.ContinueWith([&](const Future<DependencyStatus>& done) {
    status = done.Result();
    continuedOnMain = loop.IsMainThread();
  });
  check.ContinueWithOnMainThread(
      [&](const Future<DependencyStatus>&) { onMainThread = loop.IsMainThread(); });
  // Waits for both flags, since the worker's continuation and the one posted to the main loop
  // finish independently.
  ASSERT_TRUE(loop.RunUntil([&] { return continuedOnMain != -1 && onMainThread != -1; }));
  EXPECT_EQ(continuedOnMain, 0);
  EXPECT_EQ(onMainThread, 1);
  EXPECT_EQ(status, DependencyStatus::Available);
  EXPECT_TRUE(check.IsCompleted());
  EXPECT_FALSE(check.IsFaulted());

  // A continuation added once the check is done still runs on a worker.
  check.ContinueWith([&](const Future<DependencyStatus>&) { lateOnMain = loop.IsMainThread(); });
  ASSERT_TRUE(loop.RunUntil([&] { return lateOnMain != -1; }));
  EXPECT_EQ(lateOnMain, 0);
}

TEST(SimulatedFirebaseApp, ScriptedStatusOrNoAnswer) {
  TestLoop loop;
  SimulatedFirebaseApp app{loop};
  app.ScriptDependencyStatus(DependencyStatus::UnavailableUpdateRequired);
  auto unavailable = app.CheckAndFixDependenciesAsync();
  ASSERT_TRUE(loop.RunUntil([&] { return unavailable.IsCompleted(); }));
  EXPECT_EQ(ToString(unavailable.Result()), "UnavailableUpdateRequired");

  app.ScriptDependencyStatus(std::nullopt);
  auto silent = app.CheckAndFixDependenciesAsync();
  loop.RunFor(30.0);
  EXPECT_FALSE(silent.IsCompleted());
  // Result() throws on a pending future instead of waiting for it.
  EXPECT_THROW(silent.Result(), std::logic_error);
  // The check that never answers is journaled too.
  EXPECT_EQ(app.Journal().Names().size(), 2u);
}

}  // namespace
}  // namespace platform::sdk::firebase
