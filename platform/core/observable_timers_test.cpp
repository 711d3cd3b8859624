/*
 * Drives the timer streams with a TestLoop stepped by hand, so that each tick can be pinned to an
 * exact frame number. Ticks records the frame and value of what arrives, and the tests compare
 * those lists with schedules worked out from the step size. Other cases cover time scaling,
 * disposal from inside a tick, and a handle that outlives its loop.
 */
#include "platform/core/observable_timers.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/testing/test_loop.hpp"

namespace platform {
namespace {

// Records the frame (and value) of every tick.
struct Ticks {
  explicit Ticks(TestLoop& l) : loop(l) {}
  TestLoop& loop;
  std::vector<std::int64_t> frames, values;
  // The returned callback keeps a pointer to this object, so the object must stay in place and
  // outlive the subscription. The tests declare their handles after it, which ends the
  // subscriptions first.
  Observable<std::int64_t>::Observer Observer() {
    return [this](const std::int64_t& v) {
      frames.push_back(loop.FrameCount());
      values.push_back(v);
    };
  }
};

TEST(EveryUpdate, EmitsTheFrameCountFromTheNextFrameOn) {
  TestLoop loop;
  // This puts the subscription in frame 1, so the first value offered is 2. The five steps below
  // offer 2 to 6, and the filter keeps the even ones.
  loop.Step(0.1);
  Ticks ticks(loop);
  Disposable sub =
      EveryUpdate().Where([](std::int64_t f) { return f % 2 == 0; }).Subscribe(ticks.Observer());
  for (int i = 0; i < 5; ++i) loop.Step(0.1);
  sub.Dispose();
  loop.Step(0.1);
  EXPECT_EQ((std::vector<std::int64_t>{2, 4, 6}), ticks.values);
}

TEST(Interval, TicksEveryPeriodWithoutDriftAndOnlyOnItsClock) {
  TestLoop loop;
  Ticks scaled(loop), unscaled(loop);
  Disposable a = Interval(0.25).Subscribe(scaled.Observer());
  Disposable b = Interval(0.25, true).Subscribe(unscaled.Observer());
  // Each tick lands on the first frame at or past its due time: 0.3 s is frame 3, 0.5 s frame 5,
  // 0.8 s frame 8 and 1.0 s frame 10.
  for (int i = 0; i < 10; ++i) loop.Step(0.1);  // ticks due at 0.25, 0.5, 0.75, 1.0
  EXPECT_EQ((std::vector<std::int64_t>{3, 5, 8, 10}), scaled.frames);
  EXPECT_EQ((std::vector<std::int64_t>{0, 1, 2, 3}), scaled.values);
  loop.SetTimeScale(0);
  // Unscaled time goes from 1 s to 2 s and passes 1.25, 1.5, 1.75 and 2.0, which adds four ticks
  // to the first four.
  loop.RunFor(1.0, 0.1);
  EXPECT_EQ(4u, scaled.frames.size());    // frozen with the game
  EXPECT_EQ(8u, unscaled.frames.size());  // runs on
}

TEST(Interval, SecondsAtSixtyFramesAndDisposal) {
  TestLoop loop;
  Ticks ticks(loop);
  Disposable sub = Interval(1.0).Subscribe(ticks.Observer());
  loop.RunFor(3.0);
  EXPECT_EQ((std::vector<std::int64_t>{60, 120, 180}), ticks.frames);
  sub.Dispose();
  loop.RunFor(2.0);
  EXPECT_EQ(3u, ticks.frames.size());
}

TEST(Timer, OneShotAfterItsDueTime) {
  TestLoop loop;
  Ticks ticks(loop);
  Disposable sub = Timer(0.3).Subscribe(ticks.Observer());
  loop.RunFor(2.0, 0.1);
  EXPECT_EQ((std::vector<std::int64_t>{3}), ticks.frames);
  EXPECT_EQ((std::vector<std::int64_t>{0}), ticks.values);
}

TEST(Timer, ImmediateFirstTickComesNextFrameAndMayDisposeItself) {
  TestLoop loop;
  Ticks ticks(loop);
  std::optional<Disposable> sub;
  int cycles = 0;
  sub = Timer(0, 0.5).Subscribe([&](const std::int64_t& v) {
    ticks.Observer()(v);
    // The handle is already stored here, because no tick arrives before Subscribe returns. Without
    // this call, ticks would go on every second frame after frame 4.
    if (++cycles == 3) sub->Dispose();  // the roll ends on its third tick
  });
  EXPECT_TRUE(ticks.frames.empty());
  loop.RunFor(3.0, 0.25);
  // The next frame (0.25 s), then on the schedule from the start: 0.5 s and 1 s.
  EXPECT_EQ((std::vector<std::int64_t>{1, 2, 4}), ticks.frames);
}

TEST(Timer, EndsWithItsLoop) {
  int ticks = 0;
  std::optional<Disposable> sub;
  {
    TestLoop loop;
    sub = Interval(10.0).Subscribe([&](const std::int64_t&) { ++ticks; });
    // The interval is still waiting for its 10 s when the loop is destroyed, so no tick has been
    // delivered.
    loop.Step(1.0);
  }
  sub->Dispose();  // after the loop: harmless
  EXPECT_EQ(0, ticks);
}

}  // namespace
}  // namespace platform
