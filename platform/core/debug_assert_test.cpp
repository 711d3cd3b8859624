/*
 * Checks that BRAMBLET_ASSERT evaluates its condition and aborts on a false one without NDEBUG,
 * and does neither with it.
 */
#include "platform/core/debug_assert.hpp"

#include <gtest/gtest.h>

#include <thread>

#include "platform/core/frame_loop.hpp"

namespace platform {
namespace {

TEST(DebugAssert, ChecksOnlyInDebugBuilds) {
  int evaluated = 0;
  BRAMBLET_ASSERT(++evaluated == 1, "counted once");
#ifdef NDEBUG
  EXPECT_EQ(evaluated, 0);
#else
  EXPECT_EQ(evaluated, 1);
#endif
}

#ifndef NDEBUG
TEST(DebugAssertDeathTest, StopsAtTheFirstBrokenInvariantNamingIt) {
  EXPECT_DEATH(BRAMBLET_ASSERT(1 + 1 == 3, "sums add up"), "invariant broken: sums add up");
}

TEST(DebugAssertDeathTest, AFrameLoopIsSteppedOnlyByTheThreadThatMadeIt) {
  // The threadsafe style runs the test binary again for the statement instead of only forking,
  // which suits a statement that starts a thread itself.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        FrameLoop loop;
        std::thread other([&] { loop.Step(0.016); });
        other.join();
      },
      "stepped by the thread that made it");
}
#endif

}  // namespace
}  // namespace platform
