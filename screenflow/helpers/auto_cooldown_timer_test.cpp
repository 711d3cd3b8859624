/*
 * Resolves the timer from a small container, then moves it by stepping a test loop and by firing
 * the focus signal as a return from the background would. Values reported and completion go into
 * the one list, so each check covers their order as well.
 */
#include "screenflow/helpers/auto_cooldown_timer.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/di/container_builder.hpp"

namespace screenflow {
namespace {

using ::testing::ElementsAre;

class AutoCooldownTimerTest : public ::testing::Test {
 protected:
  AutoCooldownTimerTest() {
    platform::di::ContainerBuilder builder;
    framework::SignalBusKovix::RegisterSignalBus(builder);
    // The timer subscribes to this signal in its constructor, so it is declared before anything is
    // resolved.
    framework::SignalBusKovix::DeclareSignal<framework::UpdateTimeAfterFocusSignal>(builder);
    builder.Register<AutoCooldownTimer>(platform::di::Lifetime::Transient).AsSelf();
    scope = builder.Build();
    timer = scope->Resolve<AutoCooldownTimer>();
  }

  void Start(std::int64_t seconds) {
    timer->CountDown(
        seconds, [this](std::int64_t left) { seen.push_back(left); },
        [this] { seen.push_back(kDone); });
  }
  // One frame per `seconds`.
  void Run(int frames, double seconds = 1) {
    for (int i = 0; i < frames; ++i) loop.Step(seconds);
  }
  void ReturnAfter(double seconds) {
    scope->Resolve<framework::SignalBus>()->Fire(framework::UpdateTimeAfterFocusSignal{seconds});
  }

  // Negative, so it cannot be mistaken for a remaining time that these tests expect.
  static constexpr std::int64_t kDone = -1000;
  platform::TestLoop loop;
  std::shared_ptr<platform::di::Scope> scope;
  std::shared_ptr<AutoCooldownTimer> timer;
  std::vector<std::int64_t> seen;
};

TEST_F(AutoCooldownTimerTest, TheCycleFollowsTheRemainingTime) {
  struct Case {
    std::int64_t seconds, cycle;
  };
  // Pairs each limit with the value one second above it, because the limit itself still belongs to
  // the finer cycle.
  for (const Case& c : {Case{0, 1}, Case{3600, 1}, Case{3601, 60}, Case{86400, 60},
                        Case{86401, 3600}, Case{30 * 86400, 3600}, Case{30 * 86400 + 1, 86400}}) {
    EXPECT_EQ(AutoCooldownTimer::GetCycleByTime(c.seconds), c.cycle) << c.seconds;
  }
}

TEST_F(AutoCooldownTimerTest, EachTickReportsTheTimeBeforeItsStepAndTheTickAtZeroCompletes) {
  Start(5);
  Run(5);
  EXPECT_THAT(seen, ElementsAre(5, 4, 3, 2, 1));
  // The first of these ticks finds 0 and completes; the other two must add nothing.
  Run(3);
  EXPECT_THAT(seen, ElementsAre(5, 4, 3, 2, 1, 0, kDone));
}

TEST_F(AutoCooldownTimerTest, ZeroCompletesAtTheFirstTickOneSecondAfterTheStart) {
  Start(0);
  loop.Step(0.5);
  EXPECT_THAT(seen, ElementsAre());
  loop.Step(0.5);
  EXPECT_THAT(seen, ElementsAre(0, kDone));
}

TEST_F(AutoCooldownTimerTest, ACoarseCycleGivesWayToSecondsWithoutReducingTheTimeOnThatTick) {
  Start(7200);
  // Sixty ticks take off 3600 seconds, so the 61st is the first to find 3600 left.
  Run(61, 60);
  ASSERT_EQ(seen.size(), 61u);
  EXPECT_EQ(seen.front(), 7200);
  EXPECT_EQ(seen[1], 7140);
  EXPECT_EQ(seen.back(), 3600);  // this tick restarts the timer at one second
  Run(3);
  EXPECT_THAT(std::vector<std::int64_t>(seen.end() - 3, seen.end()), ElementsAre(3600, 3599, 3598));
}

TEST_F(AutoCooldownTimerTest, FrozenTimeStopsTheCountAndTimeAwayIsSubtracted) {
  Start(500);
  loop.SetTimeScale(0);
  // The interval follows scaled time, so ten frames at scale 0 bring no tick.
  Run(10);
  EXPECT_THAT(seen, ElementsAre());
  loop.SetTimeScale(1);
  ReturnAfter(100.9);  // whole seconds away count
  // 500 less 100 leaves 400, reported one full second after the restart.
  Run(2);
  EXPECT_THAT(seen, ElementsAre(400, 399));
}

TEST_F(AutoCooldownTimerTest, ReturningAfterTheEndCompletesOnceAndStops) {
  Start(30);
  // 30 less 100 is below zero, so it completes inside the signal without waiting for a tick.
  ReturnAfter(100);
  EXPECT_THAT(seen, ElementsAre(kDone));
  Run(3);
  ReturnAfter(10);
  EXPECT_THAT(seen, ElementsAre(kDone));
}

TEST_F(AutoCooldownTimerTest, ASecondCountDownReplacesTheFirst) {
  Start(100);
  Start(10);
  // A surviving first interval would add extra values here.
  Run(2);
  EXPECT_THAT(seen, ElementsAre(10, 9));
  timer->Dispose();
  Run(2);
  ReturnAfter(5);
  Run(2);
  EXPECT_THAT(seen, ElementsAre(10, 9));
}

}  // namespace
}  // namespace screenflow
