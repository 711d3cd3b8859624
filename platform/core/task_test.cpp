/*
 * Exercises coroutine tasks, hand-completed sources, WhenAll and the async lock on a test loop.
 * Work that suspends through Yield goes on only when the loop steps, so the tests can look at the
 * state between frames. Completing a source resumes its awaiters inside the call, so those tests
 * need no step. Several coroutines append to a trace string, which makes the order of execution
 * visible.
 */
#include "platform/core/task.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/async_lock.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/console.hpp"
#include "platform/core/task_completion_source.hpp"
#include "platform/core/testing/test_loop.hpp"

namespace platform {
namespace {

Task<int> Immediate(std::string& trace) {
  trace += "a";
  co_return 7;
}

Task<int> AwaitsImmediate(std::string& trace) {
  int v = co_await Immediate(trace);
  trace += "b";
  co_return v * 2;
}

TEST(Task, StartsEagerlyAndRunsSynchronouslyUntilTheFirstRealWait) {
  TestLoop loop;
  std::string trace;
  auto t = AwaitsImmediate(trace);
  // Immediate finishes without suspending, so its awaiter goes on in the same call and both
  // letters are there before the task is returned.
  EXPECT_EQ(trace, "ab");
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_EQ(t.Result(), 14);
}

Task<> YieldsOnce(std::string& trace) {
  trace += "1";
  co_await Yield();
  trace += "2";
}

TEST(Task, ContinuesOnTheLoopAfterAWait) {
  TestLoop loop;
  std::string trace;
  auto t = YieldsOnce(trace);
  EXPECT_EQ(trace, "1");
  EXPECT_FALSE(t.IsCompleted());
  loop.Step(0.016);
  EXPECT_EQ(trace, "12");
  EXPECT_TRUE(t.IsCompleted());
}

Task<int> Throws() {
  co_await Yield();
  throw std::runtime_error("bad");
}

Task<std::string> Catches() {
  try {
    co_await Throws();
  } catch (const std::exception& e) {
    co_return e.what();
  }
  co_return "";
}

TEST(Task, ExceptionsReachTheAwaiter) {
  TestLoop loop;
  auto t = Catches();
  // One step is enough: Throws resumes and fails, and its completion resumes Catches directly.
  loop.Step(0.016);
  EXPECT_EQ(t.Result(), "bad");
}

TEST(Task, SeveralAwaitersShareOneRunAndAllSeeTheResult) {
  TestLoop loop;
  TaskCompletionSource<int> source;
  auto shared = source.GetTask();
  int sum = 0;
  // The closure must outlive these coroutines, because they reach sum through it. The right side
  // of += is evaluated first, so sum is read after the wait and no addition is lost.
  auto add = [&](Task<int> t) -> Task<> { sum += co_await t; };
  auto a = add(shared);
  auto b = add(shared);
  auto c = add(shared);
  EXPECT_EQ(sum, 0);
  EXPECT_TRUE(source.IsPending());
  EXPECT_TRUE(source.TrySetResult(5));
  EXPECT_FALSE(source.TrySetResult(9));  // later sets are ignored
  EXPECT_FALSE(source.IsPending());
  // All three awaiters ran inside TrySetResult, each adding 5.
  EXPECT_EQ(sum, 15);
  EXPECT_TRUE(c.IsCompleted());
}

TEST(Task, ForgottenFaultGoesToTheConsoleButCancellationDoesNot) {
  TestLoop loop;
  ConsoleCapture console;
  // The running coroutine keeps its own reference, so it survives Forget; the fault is reported
  // when its frame is destroyed unobserved.
  Throws().Forget();
  // Without captures the coroutine needs nothing from this temporary lambda, which is gone before
  // the loop steps.
  []() -> Task<> {
    co_await Yield();
    throw OperationCanceledException();
  }()
              .Forget();
  loop.Step(0.016);
  auto exceptions = console.Texts(LogLevel::Exception);
  ASSERT_EQ(exceptions.size(), 1u);
  EXPECT_EQ(exceptions[0], "bad");
}

TEST(Task, DroppedPendingCompletionSourceCancelsItsTask) {
  TestLoop loop;
  Task<int> t;
  {
    TaskCompletionSource<int> source;
    t = source.GetTask();
  }
  // Leaving the scope destroyed the last copy of the source, which set a cancellation and resumed
  // the task at once.
  ASSERT_TRUE(t.IsCompleted());
  EXPECT_TRUE(t.IsCanceled());
  EXPECT_THROW(t.Result(), OperationCanceledException);
}

TEST(Task, WhenAllWaitsForEveryTaskAndRethrowsTheFirstFault) {
  TestLoop loop;
  TaskCompletionSource<> a, b;
  auto all = WhenAll(std::vector<Task<>>{a.GetTask(), b.GetTask()});
  // The failure comes first, yet the combined task stays pending until a has finished too.
  b.TrySetException(std::make_exception_ptr(std::runtime_error("b failed")));
  EXPECT_FALSE(all.IsCompleted());
  a.TrySetResult();
  ASSERT_TRUE(all.IsCompleted());
  EXPECT_THROW(all.Result(), std::runtime_error);

  TaskCompletionSource<int> x;
  TaskCompletionSource<std::string> y;
  auto both = WhenAll(x.GetTask(), y.GetTask());
  // Completed in reverse order, the results still follow the order of the arguments.
  y.TrySetResult("y");
  x.TrySetResult(1);
  ASSERT_TRUE(both.IsCompleted());
  EXPECT_EQ(both.Result(), std::make_tuple(1, std::string("y")));
}

TEST(AsyncLock, GrantsThePermitInOrderOfAsking) {
  TestLoop loop;
  AsyncLock lock;
  std::string trace;
  auto holder = [&](char name) -> Task<> {
    // The permit is a local, so it is held across the yield and given up when the coroutine ends.
    auto permit = co_await lock.LockAsync();
    trace += name;
    co_await Yield();
    trace += name;
  };
  auto a = holder('a');
  auto b = holder('b');
  auto c = holder('c');
  EXPECT_EQ(trace, "a");
  loop.Step(0.016);
  // In one step a appends again and ends, and its permit passes to b, which appends once and
  // yields. The two steps below finish b and then c.
  EXPECT_EQ(trace, "aab");
  loop.Step(0.016);
  loop.Step(0.016);
  EXPECT_EQ(trace, "aabbcc");
  EXPECT_FALSE(lock.IsHeld());
}

TEST(Task, MoveOnlyResultsCanBeTakenOut) {
  TestLoop loop;
  auto make = []() -> Task<std::unique_ptr<int>> { co_return std::make_unique<int>(3); };
  auto use = [&]() -> Task<int> {
    auto t = make();
    // Awaiting gives a reference to the value stored in the task, so it has to be moved out
    // explicitly; a later await of t would find a null pointer.
    std::unique_ptr<int> p = std::move(co_await t);
    co_return *p;
  };
  EXPECT_EQ(use().Result(), 3);
}

}  // namespace
}  // namespace platform
