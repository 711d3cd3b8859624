/*
 * Checks on a stepped loop that scheduled work runs later and in the expected order, and that a
 * stop silences posted, timed and worker work alike.
 */
#include "platform/sdk/callback_scheduler.hpp"

#include <gtest/gtest.h>

#include <atomic>

#include "platform/core/testing/test_loop.hpp"

namespace platform::sdk {
namespace {

TEST(CallbackScheduler, WorkRunsLaterAndInOrder) {
  TestLoop loop;
  CallbackScheduler scheduler(loop);
  std::vector<std::string> ran;
  scheduler.After(0.5, [&] { ran.push_back("after"); });
  scheduler.After(0, [&] { ran.push_back("next frame"); });
  scheduler.Post([&] { ran.push_back("posted"); });
  EXPECT_TRUE(ran.empty());
  loop.Step(TestLoop::kFrame);
  // The posted item comes first although the zero delay was requested earlier: a timer needs at
  // least the next frame.
  EXPECT_EQ(ran, (std::vector<std::string>{"posted", "next frame"}));
  loop.RunFor(0.5);
  EXPECT_EQ(ran.back(), "after");
}

TEST(CallbackScheduler, NothingRunsOnceStopped) {
  TestLoop loop;
  std::atomic<int> ran{0};
  {
    CallbackScheduler scheduler(loop);
    scheduler.Post([&] { ++ran; });
    scheduler.After(0.1, [&] { ++ran; });
    scheduler.Stop();
    // Worker work offered after the stop must be refused, not queued.
    scheduler.OnWorker([&] { ++ran; });
  }
  loop.RunFor(1.0);
  EXPECT_TRUE(loop.RunUntil([&] { return loop.Workers().Busy() == 0; }));
  EXPECT_EQ(ran, 0);
}

}  // namespace
}  // namespace platform::sdk
