/*
 * Tests the lifecycle component through its real registration, with a manual clock and a fake data
 * service. Signal listeners and the fake append to one journal, so a single comparison checks both
 * what happened and in which order. Events enter through the engine's notify calls, as they would
 * in the application.
 */
#include "framework/application/minimize_app_service.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/application/application_services_kovix.hpp"
#include "framework/signals/signal_bus_kovix.hpp"
#include "platform/core/console.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"

namespace framework {
namespace {

// Shared by the fake service and the listeners, and it outlives each fixture, so the constructor
// clears it.
std::vector<std::string> journal;

// Records SaveAll; nothing is stored.
class RecordingUserData final : public IHandleUserDataServices {
 public:
  platform::Task<std::vector<std::shared_ptr<ILocalData>>> Load(
      std::vector<const LocalDataType*>) override {
    co_return std::vector<std::shared_ptr<ILocalData>>{};
  }
  // The entry is written without any suspension before it, so the tests can expect "saved" without
  // running the loop.
  platform::Task<> SaveAll() override {
    journal.push_back("saved");
    co_return;
  }
  platform::Task<> Save(const LocalDataType&, std::shared_ptr<ILocalData>, bool) override {
    co_return;
  }
};

class MinimizeAppServiceTest : public ::testing::Test {
 protected:
  // Building the scope also creates the component and runs Construct, which reads the clock for
  // the start time. The listeners subscribe afterwards, before any event is sent.
  MinimizeAppServiceTest() {
    journal.clear();
    platform::di::ContainerBuilder builder;
    SignalBusKovix::RegisterSignalBus(builder);
    builder.RegisterInstance<platform::ISystemClock>(clock);
    builder.RegisterInstance<IHandleUserDataServices>(std::make_shared<RecordingUserData>());
    ApplicationServicesKovix::RegisterApplicationServices(builder, root.GetTransform());
    scope = builder.Build();

    bus = scope->Resolve<SignalBus>();
    bus->Subscribe<ApplicationPauseSignal>(this, [this](const ApplicationPauseSignal& s) {
      journal.push_back(s.PauseStatus ? "paused" : "resumed");
      if (throwOnPause) throw std::runtime_error("listener failed");
    });
    // Records tenths of a second as an integer to keep the comparison exact: 90.5 s becomes "away
    // 905".
    bus->Subscribe<UpdateTimeAfterFocusSignal>(this, [](const UpdateTimeAfterFocusSignal& s) {
      journal.push_back("away " + std::to_string(static_cast<int>(s.MinimizeTime * 10)));
    });
    bus->Subscribe<ApplicationQuitSignal>(this, [] { journal.push_back("quit"); });
  }

  // The order matters: the engine needs the loop, and the root object comes from the engine.
  // Members are destroyed in reverse, so the fixture drops its bus and scope before the engine.
  platform::TestLoop loop;
  platform::Engine engine{loop};
  platform::GameObject& root = engine.CreateGameObject("ProjectScope");
  std::shared_ptr<platform::ManualSystemClock> clock =
      std::make_shared<platform::ManualSystemClock>();
  std::shared_ptr<platform::di::Scope> scope;
  std::shared_ptr<SignalBus> bus;
  bool throwOnPause = false;
};

TEST_F(MinimizeAppServiceTest, IsCreatedUnderTheRootWhenTheScopeIsBuilt) {
  auto* service = root.GetComponentInChildren<MinimizeAppService>();
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->GetTransform().Parent(), &root.GetTransform());
  // The container must hand out the very component found in the hierarchy, not a second one.
  EXPECT_EQ(scope->Resolve<MinimizeAppService>().get(), service);
}

TEST_F(MinimizeAppServiceTest, SavesOnPauseAndReportsTheTimeAwayOnResume) {
  engine.NotifyApplicationPause(true);
  clock->Advance(platform::TimeSpan::FromSeconds(90.5));
  engine.NotifyApplicationPause(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"paused", "saved", "resumed", "away 905"}));
}

// Construct took the start time, so 3 s later a resume without a pause reports 30 tenths.
TEST_F(MinimizeAppServiceTest, AResumeWithoutAPauseCountsFromCreation) {
  clock->Advance(platform::TimeSpan::FromSeconds(3));
  engine.NotifyApplicationPause(false);
  EXPECT_EQ(journal, (std::vector<std::string>{"resumed", "away 30"}));
}

TEST_F(MinimizeAppServiceTest, QuitFiresItsSignalBeforeSaving) {
  engine.NotifyApplicationQuit();
  EXPECT_EQ(journal, (std::vector<std::string>{"quit", "saved"}));
}

// The listener writes "paused" before it throws, so the journal shows that the save followed the
// failure; the console capture shows that the exception was still reported.
TEST_F(MinimizeAppServiceTest, AThrowingPauseListenerDoesNotStopTheSave) {
  throwOnPause = true;
  platform::ConsoleCapture capture;
  engine.NotifyApplicationPause(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"paused", "saved"}));
  EXPECT_TRUE(capture.Contains("listener failed"));

  // Only the last pause counts.
  throwOnPause = false;
  // The first pause is 12 s old at the resume and the second 2 s; "away 20" proves that the second
  // replaced the first.
  clock->Advance(platform::TimeSpan::FromSeconds(10));
  engine.NotifyApplicationPause(true);
  clock->Advance(platform::TimeSpan::FromSeconds(2));
  engine.NotifyApplicationPause(false);
  EXPECT_EQ(journal.back(), "away 20");
}

}  // namespace
}  // namespace framework
