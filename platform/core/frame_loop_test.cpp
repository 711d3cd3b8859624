/*
 * Steps a frame loop by hand, so a case decides how much time passes and can look at state between
 * frames. Systems and posted work write to local variables through reference captures, and the
 * checks after Step() read those variables. Where a case steps twice, the first frame makes a
 * change and the second shows when it takes effect.
 */
#include "platform/core/frame_loop.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"

namespace platform {
namespace {

TEST(FrameLoop, RunsPhasesInOrderAndSystemsInRegistrationOrder) {
  TestLoop loop;
  std::string order;
  loop.AddSystem(FramePhase::Last, [&] { order += "L"; });
  loop.AddSystem(FramePhase::Update, [&] { order += "u1"; });
  loop.AddSystem(FramePhase::EarlyUpdate, [&] { order += "E"; });
  loop.AddSystem(FramePhase::PostLateUpdate, [&] { order += "P"; });
  loop.AddSystem(FramePhase::LateUpdate, [&] { order += "l"; });
  loop.AddSystem(FramePhase::Update, [&] { order += "u2"; });
  loop.Step(0.1);
  // Registration deliberately mixes the phases: the phase decides first, and only u1 and u2, which
  // share one, keep the order they were added in.
  EXPECT_EQ(order, "Eu1u2lPL");
}

TEST(FrameLoop, SystemsAddedOrRemovedDuringAPassTakeEffectSafely) {
  TestLoop loop;
  int a = 0, b = 0, c = 0;
  // Captured by reference because the id exists only once the second AddSystem returns. The second
  // frame removes the same id again, so removing a system that is already gone must stay harmless.
  FrameLoop::SystemId idB = 0;
  loop.AddSystem(FramePhase::Update, [&] {
    ++a;
    loop.RemoveSystem(idB);  // removed before it runs in this pass
    // Added in the first frame alone, so c counts the runs of a single system: 0 after one step, 1
    // after two.
    if (a == 1) loop.AddSystem(FramePhase::Update, [&] { ++c; });
  });
  idB = loop.AddSystem(FramePhase::Update, [&] { ++b; });
  loop.Step(0.1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);  // added during the pass: starts next frame
  loop.Step(0.1);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(c, 1);
}

TEST(FrameLoop, ASystemMayAddOthersAndRemoveItselfWhileRunning) {
  TestLoop loop;
  int added = 0, self = 0;
  FrameLoop::SystemId selfId = 0;
  // The captured string gives the closure data of its own to read after the removal. The hundred
  // additions would make a vector reallocate if they went straight into the list being run.
  selfId = loop.AddSystem(FramePhase::Update, [&, big = std::string(64, 'x')] {
    ++self;
    for (int i = 0; i < 100; ++i) loop.AddSystem(FramePhase::Update, [&] { ++added; });
    loop.RemoveSystem(selfId);
    EXPECT_EQ(big.size(), 64u);  // its own closure is still alive
  });
  loop.Step(0.1);
  loop.Step(0.1);
  EXPECT_EQ(self, 1);
  EXPECT_EQ(added, 100);
}

TEST(FrameLoop, ClocksFollowTheTimeScaleAndRealTimeRunsApart) {
  TestLoop loop;
  loop.Step(0.5);
  loop.SetTimeScale(0.5);
  loop.Step(1.0);
  // Scaled time is 0.5 + 1.0 * 0.5 = 1.0, unscaled time 0.5 + 1.0 = 1.5. The ten seconds added
  // below reach only the real clock, 1.5 + 10 = 11.5, and count as no frame.
  EXPECT_DOUBLE_EQ(loop.DeltaTime(), 0.5);
  EXPECT_DOUBLE_EQ(loop.UnscaledDeltaTime(), 1.0);
  EXPECT_DOUBLE_EQ(loop.Time(), 1.0);
  EXPECT_DOUBLE_EQ(loop.UnscaledTime(), 1.5);
  loop.AdvanceRealTime(10);
  EXPECT_DOUBLE_EQ(loop.RealtimeSinceStartup(), 11.5);
  EXPECT_DOUBLE_EQ(loop.UnscaledTime(), 1.5);
  EXPECT_EQ(loop.FrameCount(), 2);
  EXPECT_THROW(loop.SetTimeScale(-1), std::invalid_argument);
}

TEST(FrameLoop, PostedWorkFromAnotherThreadRunsOnTheMainThreadNextUpdate) {
  TestLoop loop;
  std::thread::id ranOn;
  std::thread worker([&] { loop.Post([&] { ranOn = std::this_thread::get_id(); }); });
  // Joining first ensures the work is queued before the step and that ranOn is not read while the
  // worker runs. A default id then proves that Post() did not run the work itself.
  worker.join();
  EXPECT_EQ(ranOn, std::thread::id());
  loop.Step(0.016);
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(FrameLoop, AFailingSystemIsReportedAndTheFrameGoesOn) {
  TestLoop loop;
  ConsoleCapture console;
  bool after = false;
  // Registered ahead of the other system in the same phase, so `after` turns true only if the pass
  // continues beyond the exception.
  loop.AddSystem(FramePhase::Update, [] { throw std::runtime_error("boom"); });
  loop.AddSystem(FramePhase::Update, [&] { after = true; });
  loop.Step(0.016);
  EXPECT_TRUE(after);
  EXPECT_TRUE(console.Contains("boom"));
}

TEST(FrameLoop, CurrentIsTheLiveLoop) {
  // Holds only if no other loop is alive here, so a loop leaked by another case in this process
  // could break it.
  EXPECT_EQ(FrameLoop::TryCurrent(), nullptr);
  {
    TestLoop loop;
    EXPECT_EQ(&FrameLoop::Current(), &loop);
  }
  EXPECT_THROW(FrameLoop::Current(), std::logic_error);
}

}  // namespace
}  // namespace platform
