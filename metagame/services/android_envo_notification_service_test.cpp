/*
 * Runs the notification service against in-memory tables, a controllable clock and a file-backed
 * device store, then reads back what is pending there. Each test picks the local hour, and Start
 * sends the tables-loaded signal that sets off permission, channel registration and scheduling.
 * The expected texts show both the hour window and the placeholder filling at work. BrokenRowTest
 * reuses the fixture with other rows.
 */
#include "metagame/services/android_envo_notification_service.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/signals/signal_bus_kovix.hpp"
#include "metagame/services/android_permission_service.hpp"
#include "metagame/signals/on_request_permission_complete_signal.hpp"
#include "metagame/signals/on_request_permission_start_signal.hpp"
#include "metagame/testing/meta_core_scope.hpp"
#include "platform/core/console.hpp"
#include "platform/device/desktop_application.hpp"
#include "platform/device/simulated_permissions.hpp"
#include "platform/device/stored_notifications.hpp"
#include "services/analytics/common_events.hpp"
#include "services/testing/recording_analytics.hpp"

namespace metagame {
namespace {

// The first two rows are scheduled by the normal setup, one and fourteen hours after it.
// daily_reward has RandomAble false, so it goes out only through SetupCustomNotification.
constexpr const char* kRows =
    "Id,HourRangeShow,TimeToShow,RandomAble,Title,Body\n"
    "morning,\"8,22\",\"1,0,0\",true,Random,Random\n"
    "late,\"8,22\",\"14,0,0\",true,welcome,welcome\n"
    "daily_reward,\"0,24\",\"24,0,0\",false,daily_reward,daily_reward\n";
// r1 is the single row open to random choice, so a "Random" field resolves to it whatever number
// is drawn.
constexpr const char* kTexts =
    "Id,Title,Body,RandomAble\n"
    "welcome,Hello,Play {GameName} now,false\n"
    "daily_reward,Gift,Your {x} gift in {GameName} waits,false\n"
    "r1,Come back,{GameName} misses you,true\n";

class NotificationTest : public ::testing::Test {
 protected:
  explicit NotificationTest(const char* rows = kRows) : rows_(rows) {}

  // The clock must be set before the tables are loaded, since fire times are taken from it during
  // setup. The service must exist by then too, or it would miss the signal. The frames let the
  // permission request and the one-frame wait before the intent check finish.
  void Start(int hour) {
    world.clock->SetNow(platform::DateTime(2026, 5, 4, hour, 30, 0, platform::DateTimeKind::Local));
    service = world.scope->Instantiate<AndroidEnvoNotificationService>();
    world.TablesLoaded();
    for (int i = 0; i < 3; ++i) world.loop.Step(platform::TestLoop::kFrame);
  }
  std::vector<std::string> Scheduled() const {
    std::vector<std::string> all;
    for (const auto& s : device->Pending()) all.push_back(s.Content.Title + "|" + s.Content.Text);
    return all;
  }

  std::string rows_;
  std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / "metagame_notifications.json";
  // The file is removed first so that reminders stored by an earlier test do not show up as
  // pending.
  std::shared_ptr<platform::device::StoredNotifications> device = [this] {
    std::filesystem::remove(file);
    return std::make_shared<platform::device::StoredNotifications>(file);
  }();
  std::shared_ptr<services::testing::RecordingAnalytics> analytics =
      std::make_shared<services::testing::RecordingAnalytics>();
  std::shared_ptr<platform::device::DesktopApplication> application =
      std::make_shared<platform::device::DesktopApplication>();
  // The callback reads rows_, device, analytics and application, so these are declared, and
  // therefore constructed, before world.
  testing::MetaCoreScope world{
      {}, [this](platform::di::ContainerBuilder& builder) {
        framework::SignalBusKovix::DeclareSignal<OnRequestPermissionStartSignal>(builder);
        framework::SignalBusKovix::DeclareSignal<OnRequestPermissionCompleteSignal>(builder);
        testing::MetaCoreScope::Table<TavexNotificationBlueprint>(builder, rows_);
        testing::MetaCoreScope::Table<TavexNotificationDataBlueprint>(builder, kTexts);
        builder.RegisterInstance<platform::device::ILocalNotifications>(device);
        builder.RegisterInstance<platform::device::IApplication>(application);
        builder.RegisterInstance<services::IAnalyticServices>(analytics);
        builder.RegisterInstance<platform::IRandom>(std::make_shared<platform::SeededRandom>(1));
        builder.RegisterInstance<platform::device::IPermissions>(
            std::make_shared<platform::device::SimulatedPermissions>(
                platform::device::PermissionSettings{}, world.loop));
        builder.Register<AndroidPermissionService>(platform::di::Lifetime::Singleton)
            .AsImplementedInterfaces();
        builder.Register<NotificationMappingHelper>(platform::di::Lifetime::Singleton).AsSelf();
      }};
  std::shared_ptr<AndroidEnvoNotificationService> service;
};

// Only the hour is compared, and both bounds are exclusive: at 07:30 the morning row lands on hour
// 8, and 8 > 8 fails, while the late row lands on hour 21, which is below 22.
TEST_F(NotificationTest, TheTablesRowsAreScheduledInsideTheirHourWindow) {
  Start(7);  // 08:30 is outside (8, 22); 21:30 inside
  EXPECT_EQ(Scheduled(), std::vector<std::string>{"Hello|Play Bramblet now"});
  ASSERT_EQ(device->Channels().size(), 1u);
  EXPECT_EQ(device->Channels()[0].Id, "default_channel_id");
  EXPECT_EQ(device->Channels()[0].Name, "Bramblet");
}

// The late row falls past midnight, on hour 0, and is dropped. Title and body both come from r1
// because one draw serves both fields.
TEST_F(NotificationTest, ARandomRowTakesOneRandomTextForTitleAndBody) {
  Start(10);  // 11:30 inside, 00:30 outside
  EXPECT_EQ(Scheduled(), std::vector<std::string>{"Come back|Bramblet misses you"});
}

// The regular reminder is cleared first so that only the custom one is left to compare. The
// two-hour delay replaces the row's own 24 hours and fires at 12:30, inside its window. "unknown"
// is in neither table and adds nothing, and both {x} and {GameName} become the game's name.
TEST_F(NotificationTest, ACustomNotificationFillsEveryPlaceholderAndTakesItsDelay) {
  Start(10);
  device->CancelAll();
  service->SetupCustomNotification("daily_reward", platform::TimeSpan(2, 0, 0));
  service->SetupCustomNotification("unknown");
  world.loop.Step(platform::TestLoop::kFrame);
  ASSERT_EQ(Scheduled(), std::vector<std::string>{"Gift|Your Bramblet gift in Bramblet waits"});
  const auto fire = device->Pending()[0].Content.FireTime;
  const auto expected = std::chrono::system_clock::time_point(std::chrono::seconds(
      (world.clock->UtcNow() + platform::TimeSpan(2, 0, 0)).ToUnixTimeSeconds()));
  EXPECT_EQ(fire, expected);
}

// The intent is set before Start because the service looks for it while initializing. The event
// carries the notification's title as property name and its body as value.
TEST_F(NotificationTest, TheNotificationThatOpenedTheAppIsTracked) {
  device->RegisterChannel({"default_channel_id", "Bramblet", "Bramblet", {}});
  const int id =
      device->Schedule("default_channel_id", {"Hello", "Play now", "icon_0", "icon_1", {}});
  device->SetOpenedBy(
      platform::device::NotificationIntent{id, "default_channel_id", "Hello", "Play now"});
  platform::ConsoleCapture console;
  Start(10);
  ASSERT_FALSE(analytics->events.empty());
  const auto& opened = dynamic_cast<const services::CustomEvent&>(*analytics->events.front());
  EXPECT_EQ(opened.EventName, "LocalNotificationOpened");
  EXPECT_EQ(services::EventDataJson(*opened.EventProperties), "{\"Hello\":\"Play now\"}");
  EXPECT_TRUE(console.Contains("vantorlog: Notification Opened: Hello - Play now"));
}

// The title of "broken" exists but its body names no row of kTexts, so the lookup throws while the
// texts are being prepared.
class BrokenRowTest : public NotificationTest {
 protected:
  BrokenRowTest()
      : NotificationTest(
            "Id,HourRangeShow,TimeToShow,RandomAble,Title,Body\n"
            "broken,\"0,24\",\"1,0,0\",true,welcome,missing\n"
            "late,\"8,22\",\"1,0,0\",true,welcome,welcome\n") {}
};

// The failure stays within its own row: "late" follows it in the table and is still scheduled, for
// 11:30.
TEST_F(BrokenRowTest, ARowNamingAMissingTextIsSkippedAndTheOthersStillGoOut) {
  Start(10);
  EXPECT_EQ(Scheduled(), std::vector<std::string>{"Hello|Play Bramblet now"});
}

}  // namespace
}  // namespace metagame
