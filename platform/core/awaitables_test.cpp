/*
 * Checks the delays, yields, waits and thread switches against a TestLoop whose frames and clocks
 * the test moves by hand. A coroutine body runs at once up to its first wait, then continues only
 * as the loop is stepped, so captured flags and strings show exactly when it resumed.
 * Cancellation, errors, joining of several tasks and the end of the loop are covered the same way.
 * Each test builds its own loop before it starts a coroutine, because the awaiters look up the
 * current loop.
 */
#include "platform/core/awaitables.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/core/testing/test_loop.hpp"

namespace platform {
namespace {

constexpr double kFrame = TestLoop::kFrame;

TEST(Delay, EachClockCountsItsOwnTime) {
  TestLoop loop;
  loop.SetTimeScale(0);
  bool scaled = false, unscaled = false, real = false;
  // The lambda gets a name because a coroutine reads its captures from the closure object, not
  // from its own frame. A temporary closure would be gone by the time the delay ends.
  auto sBody = [&]() -> Task<> {
    co_await Delay(1.0);
    scaled = true;
  };
  auto s = sBody();
  auto uBody = [&]() -> Task<> {
    co_await Delay(1.0, DelayType::UnscaledDeltaTime);
    unscaled = true;
  };
  auto u = uBody();
  auto rBody = [&]() -> Task<> {
    co_await Delay(3.0, DelayType::Realtime);
    real = true;
  };
  auto r = rBody();
  loop.RunFor(1.0);
  EXPECT_FALSE(scaled);  // frozen time
  EXPECT_TRUE(unscaled);
  EXPECT_FALSE(real);
  // The 1 s already run and these 2 s make up the 3 s of real time, but it still takes a frame to
  // resume the coroutine.
  loop.AdvanceRealTime(2.0);  // away from the game, frames stopped
  loop.Step(kFrame);
  EXPECT_TRUE(real);
  loop.SetTimeScale(2);
  // Frozen time added nothing to the scaled wait, so its whole second has to come from here: 0.5 s
  // at scale 2.
  loop.RunFor(0.5);
  EXPECT_TRUE(scaled);
}

TEST(Delay, ZeroDelayWaitsOneFrameAndSixtyFramesMakeOneSecond) {
  TestLoop loop;
  int done = 0;
  auto zeroBody = [&]() -> Task<> {
    co_await Delay(0);
    ++done;
  };
  auto zero = zeroBody();
  // The body has already run as far as the delay; even zero seconds do not let it pass without a
  // frame.
  EXPECT_EQ(done, 0);
  loop.Step(kFrame);
  EXPECT_EQ(done, 1);

  std::int64_t resumedAt = 0;
  auto secondBody = [&]() -> Task<> {
    co_await DelayMs(1000);
    resumedAt = loop.FrameCount();
  };
  auto second = secondBody();
  const std::int64_t start = loop.FrameCount();
  for (int i = 0; i < 60; ++i) loop.Step(kFrame);
  EXPECT_EQ(resumedAt, start + 60);  // no frame lost to rounding
}

TEST(Delay, TimeScaleChangeMidWaitAppliesFromThatFrame) {
  TestLoop loop;
  bool done = false;
  auto tBody = [&]() -> Task<> {
    co_await Delay(1.0);
    done = true;
  };
  auto t = tBody();
  loop.RunFor(0.5);
  loop.SetTimeScale(0.5);
  loop.RunFor(0.9);
  EXPECT_FALSE(done);  // 0.5 + 0.45 scaled seconds
  // Another 0.2 s at half speed adds 0.1, which brings the total to 1.05 scaled seconds.
  loop.RunFor(0.2);
  EXPECT_TRUE(done);
}

TEST(Delay, CancellationEndsTheWaitOnTheNextFrameWithAnException) {
  TestLoop loop;
  CancellationTokenSource cts;
  std::string outcome;
  auto tBody = [&]() -> Task<> {
    try {
      co_await Delay(10.0, DelayType::DeltaTime, cts.Token());
      outcome = "elapsed";
    } catch (const OperationCanceledException&) {
      outcome = "canceled";
    }
  };
  auto t = tBody();
  loop.Step(kFrame);
  cts.Cancel();
  EXPECT_EQ(outcome, "");  // never resumed inside Cancel()
  loop.Step(kFrame);
  EXPECT_EQ(outcome, "canceled");
  // An already cancelled token does not wait at all.
  auto againBody = [&]() -> Task<> { co_await Delay(1.0, DelayType::DeltaTime, cts.Token()); };
  auto again = againBody();
  // No step was needed: the exception was thrown during the call that started the body.
  EXPECT_TRUE(again.IsCanceled());
}

TEST(Delay, ManyTimersResumeInDeadlineOrder) {
  TestLoop loop;
  std::string order;
  std::vector<Task<>> tasks;
  // Started out of order on purpose, so that only the deadlines, 0.1 s to 0.5 s, can produce the
  // sorted result.
  for (int i : {5, 1, 4, 2, 3}) {
    // This closure is a temporary, so it captures nothing. The string reference and the number are
    // parameters, which live on in the coroutine frame.
    tasks.push_back([](std::string& out, int n) -> Task<> {
      co_await Delay(n * 0.1);
      out += std::to_string(n);
    }(order, i));
  }
  CancellationTokenSource cts;
  // Its deadline lies between those of timers 2 and 3, so cancelling it takes a timer out from
  // among live ones, and their order must survive that.
  auto cancelledBody = [&]() -> Task<> { co_await Delay(0.25, DelayType::DeltaTime, cts.Token()); };
  auto cancelled = cancelledBody();
  cts.Cancel();
  loop.RunFor(1.0, 0.01);
  EXPECT_EQ(order, "12345");
}

TEST(Yield, TargetsAPhaseThisFrameOrTheNext) {
  TestLoop loop;
  std::string trace;
  loop.AddSystem(FramePhase::EarlyUpdate, [&] {
    trace += "E";
    if (loop.FrameCount() == 1) {
      [](std::string& out) -> Task<> {
        co_await Yield(FramePhase::LateUpdate);  // later in this same frame
        out += "y";
        co_await NextFrame(FramePhase::EarlyUpdate);
        out += "n";
      }(trace)
                                  .Forget();
    }
  });
  loop.AddSystem(FramePhase::LateUpdate, [&] { trace += "L"; });
  loop.Step(kFrame);
  loop.Step(kFrame);
  // Frame 1 gives E, y, L and frame 2 gives n, E, L.
  EXPECT_EQ(trace, "EyLnEL");  // resumed tasks run before the systems of their phase
}

TEST(WaitUntil, TestsOnceAFrameAndPassesPredicateErrorsOn) {
  TestLoop loop;
  int calls = 0;
  bool flag = false;
  bool done = false;
  auto tBody = [&]() -> Task<> {
    co_await WaitUntil([&] {
      ++calls;
      return flag;
    });
    done = true;
  };
  auto t = tBody();
  loop.Step(kFrame);
  loop.Step(kFrame);
  EXPECT_EQ(calls, 3);  // when awaited, then once per frame
  flag = true;
  loop.Step(kFrame);
  EXPECT_TRUE(done);

  auto failingBody = [&]() -> Task<> {
    co_await WaitUntil([&]() -> bool {
      // Three frames have passed, so the test made when awaited and the one in frame 4 return
      // false, and frame 5 throws. The error therefore comes from a test made by the loop, not
      // from the first one.
      if (loop.FrameCount() > 4) throw std::runtime_error("predicate failed");
      return false;
    });
  };
  auto failing = failingBody();
  loop.RunFor(0.1);
  EXPECT_THROW(failing.Result(), std::runtime_error);
}

// A temporary predicate whose captures have destructors is refused (g++ 12 destroys it twice in
// a co_await); named ones, trivially destructible ones and std::function values are taken.
TEST(WaitUntil, RefusesTemporaryPredicatesThatCaptureValuesWithDestructors) {
  auto withString = [text = std::string("x")] { return text.empty(); };
  auto withPointer = [p = static_cast<int*>(nullptr)] { return p == nullptr; };
  // A forwarding parameter deduces a plain type for a temporary and an lvalue reference for a
  // named object, so this line and the next stand for the two ways to pass the same closure.
  static_assert(!detail::kSafeWaitPredicate<decltype(withString)>);
  static_assert(detail::kSafeWaitPredicate<decltype(withString)&>);
  static_assert(detail::kSafeWaitPredicate<decltype(withPointer)>);
  static_assert(detail::kSafeWaitPredicate<std::function<bool()>>);
  // The checks above happen at compile time. They use the trait because a refused call to
  // WaitUntil would not compile.
  SUCCEED();
}

TEST(WaitUntil, CancelledWaitLeavesTheOthersRunning) {
  TestLoop loop;
  CancellationTokenSource cts;
  bool other = false;
  auto aBody = [&]() -> Task<> {
    // This predicate never holds, so only the token can end the wait.
    co_await WaitUntil([] { return false; }, FramePhase::Update, cts.Token());
  };
  auto a = aBody();
  auto bBody = [&]() -> Task<> {
    co_await WaitUntil([&] { return loop.FrameCount() >= 3; });
    other = true;
  };
  auto b = bBody();
  loop.Step(kFrame);
  cts.Cancel();
  loop.Step(kFrame);
  loop.Step(kFrame);
  EXPECT_TRUE(a.IsCanceled());
  EXPECT_TRUE(other);
}

TEST(Threads, SwitchToAWorkerAndBackToTheMainThread) {
  TestLoop loop;
  const auto main = std::this_thread::get_id();
  std::thread::id worker, back;
  auto tBody = [&]() -> Task<int> {
    co_await SwitchToThreadPool();
    worker = std::this_thread::get_id();
    co_await SwitchToMainThread();
    back = std::this_thread::get_id();
    co_return 1;
  };
  auto t = tBody();
  // Frames must keep running for the switch back to be carried out. The assertion also ensures
  // that both thread ids are set before they are compared.
  ASSERT_TRUE(loop.RunUntil([&] { return t.IsCompleted(); }));
  EXPECT_NE(worker, main);
  EXPECT_EQ(back, main);
  // Already on the main thread: no frame passes.
  const auto frame = loop.FrameCount();
  auto sameBody = [&]() -> Task<> { co_await SwitchToMainThread(); };
  auto same = sameBody();
  EXPECT_TRUE(same.IsCompleted());
  EXPECT_EQ(loop.FrameCount(), frame);
}

TEST(Threads, ParallelWorkersJoinThroughWhenAll) {
  TestLoop loop;
  // Atomic because the workers may add to it at the same moment.
  std::atomic<int> sum{0};
  std::vector<Task<>> parts;
  for (int i = 1; i <= 8; ++i) {
    // Each part starts when it is called, so the work overlaps even though WhenAll awaits the
    // parts in turn.
    parts.push_back([](std::atomic<int>& total, int n) -> Task<> {
      co_await SwitchToThreadPool();
      total += n;
      co_await SwitchToMainThread();
    }(sum, i));
  }
  auto all = WhenAll(std::move(parts));
  ASSERT_TRUE(loop.RunUntil([&] { return all.IsCompleted(); }));
  // 1 + 2 + ... + 8 = 36, so no part was lost or counted twice.
  EXPECT_EQ(sum.load(), 36);
}

TEST(Shutdown, WaitingCoroutinesUnwindWhenTheLoopEnds) {
  auto owned = std::make_shared<int>(1);
  std::weak_ptr<int> watch = owned;
  {
    TestLoop loop;
    // The pointer moves into the coroutine's parameter, which leaves the suspended coroutine as
    // its only owner. No frame is run, so the delay is still pending when the loop is destroyed.
    [](std::shared_ptr<int> keep) -> Task<> {
      co_await Delay(100.0);
      *keep += 1;
      co_await Yield();
    }(std::move(owned))
                                         .Forget();
  }
  // The weak pointer can expire only if the coroutine's frame was destroyed and its parameter
  // released.
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace platform
