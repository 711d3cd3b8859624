/*
 * Drives the real session controller and stopwatch manager through the dependency container and
 * the engine loop, with hand-moved clocks, a seeded random source and a recorder in place of the
 * analytics service. Each test calls Build first, then moves time with Frame or directly on a
 * clock, sends focus or pause notifications through the engine, and reads the recorded event names
 * or the watches.
 */
#include "services/analytics/session_controller.hpp"

#include <gtest/gtest.h>

#include "platform/core/random.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/core/testing/test_loop.hpp"
#include "platform/engine/engine.hpp"
#include "services/analytics/common_events.hpp"
#include "services/analytics/un_scale_in_game_stop_watch_manager.hpp"
#include "services/component_on_new_object.hpp"
#include "services/testing/memory_player_prefs.hpp"
#include "services/testing/recording_analytics.hpp"

namespace services {
namespace {

class SessionTest : public ::testing::Test {
 protected:
  // The fakes are registered as existing instances, so the objects a test moves or reads are the
  // ones the components receive.
  SessionTest() {
    builder.RegisterInstance(analytics).As<IAnalyticServices>();
    builder.RegisterInstance(clock).As<platform::ISystemClock>();
    builder.RegisterInstance(monotonic).As<platform::IMonotonicClock>();
    builder.RegisterInstance(random).As<platform::IRandom>();
    builder.RegisterInstance(std::make_shared<DeviceInfo>(prefs, clock, random));
    RegisterComponentOnNewObject<SessionController>(builder);
    RegisterComponentOnNewObject<UnScaleInGameStopWatchManager>(builder);
  }

  // Kept out of the constructor; scope, session and watches are null until a test calls it.
  void Build() {
    scope = builder.Build();
    session = scope->Resolve<SessionController>();
    watches = scope->Resolve<UnScaleInGameStopWatchManager>();
  }

  // A frame of `seconds`, moving the wall and monotonic clocks with it.
  void Frame(double seconds) {
    // Both clocks move before the loop steps, so code running in the frame already reads the new
    // time.
    clock->Advance(platform::TimeSpan::FromSeconds(seconds));
    // The cast drops fractions of a millisecond: 0.1 s moves this clock by 100, 0.0015 s by 1.
    monotonic->Advance(static_cast<std::int64_t>(seconds * 1000));
    loop.Step(seconds);
  }

  platform::TestLoop loop;
  // Built on loop, so it has to be declared after it and is destroyed before it.
  platform::Engine engine{loop};
  std::shared_ptr<testing::RecordingAnalytics> analytics =
      std::make_shared<testing::RecordingAnalytics>();
  std::shared_ptr<platform::ManualSystemClock> clock =
      std::make_shared<platform::ManualSystemClock>();
  std::shared_ptr<platform::ManualMonotonicClock> monotonic =
      std::make_shared<platform::ManualMonotonicClock>();
  std::shared_ptr<platform::SeededRandom> random = std::make_shared<platform::SeededRandom>(3);
  std::shared_ptr<testing::MemoryPlayerPrefs> prefs =
      std::make_shared<testing::MemoryPlayerPrefs>();
  platform::di::ContainerBuilder builder;
  std::shared_ptr<platform::di::Scope> scope;
  std::shared_ptr<SessionController> session;
  std::shared_ptr<UnScaleInGameStopWatchManager> watches;
};

TEST_F(SessionTest, StartsAtItsFirstFrameAndBeatsEveryThirtyUnscaledSeconds) {
  Build();
  // Resolving the component tracks nothing; Start waits for the first frame.
  EXPECT_TRUE(analytics->events.empty());
  Frame(0.1);
  ASSERT_EQ(analytics->Names(), std::vector<std::string>{"SessionStarted"});
  EXPECT_TRUE(analytics->Last<SessionStarted>().FirstLaunch);
  // The 'N' format is 32 hexadecimal digits without hyphens.
  EXPECT_EQ(session->SessionId().size(), 32u);

  loop.SetTimeScale(0);  // the game's time scale does not hold the heartbeat back
  // After 29 one-second frames the 30 s delay is still pending; the next frame completes it.
  for (int i = 0; i < 29; ++i) Frame(1);
  EXPECT_EQ(analytics->events.size(), 1u);
  Frame(1);
  EXPECT_EQ(analytics->Names().back(), "Heartbeat");
  // Another full interval brings the third event, which shows that the loop waits again after each
  // beat.
  for (int i = 0; i < 30; ++i) Frame(1);
  EXPECT_EQ(analytics->events.size(), 3u);
}

TEST_F(SessionTest, FocusChangesAndTheTenMinuteTimeout) {
  Build();
  Frame(0.1);
  const std::string first = session->SessionId();
  analytics->events.clear();

  engine.NotifyApplicationFocus(true);  // no loss pending: nothing
  EXPECT_TRUE(analytics->events.empty());

  engine.NotifyApplicationFocus(false);
  // Only the wall clock moves and no frame runs, so no Heartbeat can mix into the expected names.
  clock->Advance(platform::TimeSpan::FromMilliseconds(600000));
  engine.NotifyApplicationFocus(true);
  EXPECT_EQ(analytics->Names(), (std::vector<std::string>{"FocusOut", "FocusIn"}));

  engine.NotifyApplicationFocus(false);
  // One millisecond over the limit is enough for a new session.
  clock->Advance(platform::TimeSpan::FromMilliseconds(600001));
  engine.NotifyApplicationFocus(true);
  EXPECT_EQ(analytics->Names().back(), "SessionStarted");
  EXPECT_FALSE(analytics->Last<SessionStarted>().FirstLaunch);
  EXPECT_NE(session->SessionId(), first);

  engine.NotifyApplicationFocus(false);
  // The time away comes out as -5000 ms, which is below zero and so starts a session.
  clock->Advance(platform::TimeSpan::FromSeconds(-5));  // the device clock went back
  engine.NotifyApplicationFocus(true);
  EXPECT_EQ(analytics->Names().back(), "SessionStarted");

  // One heartbeat loop runs, counting from the last session start.
  analytics->events.clear();
  // This test has started three sessions by now; a loop left over from an earlier one would record
  // extra Heartbeats here.
  for (int i = 0; i < 30; ++i) Frame(1);
  EXPECT_EQ(analytics->Names(), std::vector<std::string>{"Heartbeat"});
}

TEST_F(SessionTest, TheComponentsAreKeptAcrossSceneLoads) {
  Build();
  EXPECT_EQ(&session->GetGameObject().GetScene(), &engine.Scenes().DontDestroyOnLoadScene());
  EXPECT_EQ(&watches->GetGameObject().GetScene(), &engine.Scenes().DontDestroyOnLoadScene());
  EXPECT_EQ(session->Name(), "SessionController");
}

TEST_F(SessionTest, WatchesCountOnlyForegroundTimeAndArePooled) {
  Build();
  UnScaleInGameStopWatch* a = watches->StartNew();
  Frame(2);
  engine.NotifyApplicationPause(true);
  monotonic->Advance(10000);  // in the background
  engine.NotifyApplicationPause(false);
  Frame(1);
  // 2000 ms before the pause plus 1000 ms after it; the 10000 ms between them are left out.
  EXPECT_EQ(watches->Stop(a), 3000);
  EXPECT_EQ(watches->Stop(a), 3000);  // a second stop does not pool it twice

  UnScaleInGameStopWatch* again = watches->StartNew();
  EXPECT_EQ(again, a);
  EXPECT_EQ(again->GetTime(), 0);
  // Had the second Stop pooled the watch twice, this call would hand out the same pointer again.
  EXPECT_NE(watches->StartNew(), a);
}

TEST_F(SessionTest, LettingGoOfTheServicesDestroysTheirObjects) {
  Build();
  // Observes the component without owning it, so it must test false once the shared pointers and
  // the scope are gone.
  platform::Ref<SessionController> handle(session.get());
  session.reset();
  watches.reset();
  scope->Dispose();
  scope.reset();
  Frame(0.1);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace services
