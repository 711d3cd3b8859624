#include "app/game_clocks.hpp"

#include <gtest/gtest.h>

#include "platform/core/testing/test_loop.hpp"

namespace app {
namespace {

// Headless frames follow one another at once: their clocks still count each frame's period.
TEST(GameClocks, AHeadlessRunsClocksMoveWithItsFramesOnly) {
  platform::TestLoop loop;
  const GameClocks clocks = GameClocks::OfFrames(loop);
  const platform::DateTime start = clocks.system->UtcNow();
  const std::int64_t startMs = clocks.monotonic->NowMilliseconds();
  EXPECT_EQ(clocks.system->UtcNow(), start) << "no frame, no time";
  for (int i = 0; i < 120; ++i) loop.Step(1.0 / 60);
  EXPECT_NEAR((clocks.system->UtcNow() - start).TotalSeconds(), 2.0, 0.001);
  EXPECT_NEAR(clocks.monotonic->NowMilliseconds() - startMs, 2000, 1);
  EXPECT_EQ(clocks.system->Now(), clocks.system->UtcNow().ToLocalTime());
}

}  // namespace
}  // namespace app
