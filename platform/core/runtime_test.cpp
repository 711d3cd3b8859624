#include "platform/core/runtime.hpp"

#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "platform/core/awaitables.hpp"
#include "platform/core/testing/test_loop.hpp"

namespace platform {
namespace {

struct SceneName {
  std::string value;
};

TEST(Runtime, TwoSideBySideKeepTheirOwnTimeStateAndCurrent) {
  TestLoop loopA, loopB;
  Runtime a(loopA), b(loopB);
  EXPECT_EQ(&Runtime::Current(), &b);  // built last

  // GCC 12 at -O2 reports a false -Wstringop-overflow for these assignments of literals.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#pragma GCC diagnostic ignored "-Warray-bounds"
#pragma GCC diagnostic ignored "-Wrestrict"
  a.State<SceneName>().value = "A";
  b.State<SceneName>().value = "B";
#pragma GCC diagnostic pop
  EXPECT_EQ(a.State<SceneName>().value, "A");

  std::string seen;
  auto waitIn = [&](Runtime& runtime) -> Task<> {
    const auto active = runtime.MakeCurrent();
    return [](std::string& seen) -> Task<> {
      co_await Delay(1.0);
      seen += Runtime::Current().State<SceneName>().value;
    }(seen);
  };
  auto inA = waitIn(a);
  auto inB = waitIn(b);
  loopA.RunFor(1.1);
  EXPECT_EQ(seen, "A");  // B's delay waits on B's clock, which has not moved
  EXPECT_DOUBLE_EQ(loopB.Time(), 0.0);
  loopB.RunFor(1.1);
  EXPECT_EQ(seen, "AB");

  std::vector<Runtime*> inFrame;
  loopA.AddSystem(FramePhase::Update, [&] { inFrame.push_back(&Runtime::Current()); });
  loopA.Step(TestLoop::kFrame);
  EXPECT_EQ(inFrame, std::vector<Runtime*>{&a});  // the runtime whose frame runs
  EXPECT_EQ(&Runtime::Current(), &b);
}

TEST(Runtime, WorkerThreadsSeeTheirLoopsRuntime) {
  TestLoop loopA, loopB;
  Runtime a(loopA), b(loopB);
  Runtime* seen = nullptr;
  loopA.Workers().Post([&] { seen = Runtime::TryCurrent(); });
  loopA.RunUntil([&] { return loopA.Workers().Busy() == 0; });
  EXPECT_EQ(seen, &a);
  Runtime* foreign = &a;
  std::thread([&] { foreign = Runtime::TryCurrent(); }).join();
  EXPECT_EQ(foreign, nullptr);  // two live runtimes and none chosen on that thread
}

TEST(Runtime, ServicesAttachOncePerTypeAndStateGoesWithTheRuntime) {
  struct Service {};
  TestLoop loop;
  Service service, other;
  {
    Runtime runtime(loop);
    EXPECT_THROW(runtime.Get<Service>(), std::logic_error);
    runtime.Attach(service);
    EXPECT_EQ(&runtime.Get<Service>(), &service);
    EXPECT_THROW(runtime.Attach(other), std::logic_error);
    runtime.Detach(other);  // not the attached one: nothing happens
    EXPECT_EQ(runtime.Find<Service>(), &service);
    runtime.Detach(service);
    EXPECT_EQ(runtime.Find<Service>(), nullptr);
    runtime.State<SceneName>().value = "kept";
    EXPECT_THROW(Runtime{loop}, std::logic_error);  // one runtime per loop
  }
  // The loop is back on a runtime of its own, without the old state.
  EXPECT_EQ(Runtime::Of(loop).Find<SceneName>(), nullptr);
  EXPECT_EQ(&Runtime::Current(), &Runtime::Of(loop));
}

TEST(Runtime, CurrentNeedsALiveOne) {
  EXPECT_EQ(Runtime::TryCurrent(), nullptr);
  EXPECT_THROW(Runtime::Current(), std::logic_error);
  {
    Runtime runtime;
    EXPECT_EQ(&Runtime::Current(), &runtime);
    EXPECT_EQ(&FrameLoop::Current(), &runtime.Loop());
    EXPECT_EQ(&Runtime::Of(runtime.Loop()), &runtime);
  }
  EXPECT_EQ(Runtime::TryCurrent(), nullptr);
}

}  // namespace
}  // namespace platform
