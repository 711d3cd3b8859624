/*
 * Checks stored notifications by writing them with one object and reading them back with another
 * on the same file. A second test feeds in broken JSON and expects an empty start with one logged
 * error.
 */
#include "platform/device/stored_notifications.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/console.hpp"
#include "platform/storage/testing/temp_dir.hpp"

namespace platform::device {
namespace {

using namespace std::chrono_literals;

// Noon UTC on 1 May 2024. A whole second loses nothing when stored as milliseconds, so the fire
// times can be compared exactly.
const auto kNoon = std::chrono::sys_days{std::chrono::year{2024} / 5 / 1} + 12h;

TEST(StoredNotifications, KeepsChannelsAndScheduleAcrossRestarts) {
  storage::TempDir dir;
  auto file = dir / StoredNotifications::kFileName;
  int id = 0;
  {
    // The block ends this object's life before the file is reopened, so the second one can know
    // only what was stored.
    StoredNotifications notifications(file);
    EXPECT_THROW(notifications.Schedule("default_channel_id", {}), std::invalid_argument);
    // Importance is left out here and expected to come back as Default.
    notifications.RegisterChannel({"default_channel_id", "Bramblet", "Bramblet"});
    notifications.Schedule("default_channel_id", {"Old", "cancelled", "icon_0", "icon_1", kNoon});
    notifications.CancelAll();
    // Gets id 2: the rejected call took none and the cancelled notification took 1.
    id = notifications.Schedule(
        "default_channel_id", {"Come back", "Your pet misses you", "icon_0", "icon_1", kNoon + 1h});
    EXPECT_FALSE(notifications.LastNotificationIntent());
  }
  StoredNotifications reopened(file, id);
  ASSERT_EQ(reopened.Channels().size(), 1u);
  EXPECT_EQ(reopened.Channels()[0].Name, "Bramblet");
  EXPECT_EQ(reopened.Channels()[0].Importance, NotificationImportance::Default);
  ASSERT_EQ(reopened.Pending().size(), 1u);
  const auto& pending = reopened.Pending()[0];
  EXPECT_EQ(pending.Id, id);
  EXPECT_EQ(pending.Content.LargeIcon, "icon_1");
  EXPECT_EQ(pending.Content.FireTime, kNoon + 1h);
  auto intent = reopened.LastNotificationIntent();
  ASSERT_TRUE(intent);
  EXPECT_EQ(intent->Title, "Come back");
  EXPECT_EQ(intent->Text, "Your pet misses you");
  // New ids never repeat old ones.
  reopened.CancelAll();
  // The reopened object read 3 as its next id, so the emptied list does not bring back 1 or 2.
  EXPECT_GT(reopened.Schedule("default_channel_id", {}), id);
}

TEST(StoredNotifications, ADamagedFileStartsEmpty) {
  storage::TempDir dir;
  // The temporary stream closes at the end of this statement, so the cut-off JSON is on disk
  // before it is read.
  std::ofstream(dir / "n.json") << "{\"nextId\": ";
  ConsoleCapture console;
  StoredNotifications notifications(dir / "n.json");
  EXPECT_TRUE(notifications.Channels().empty());
  EXPECT_EQ(console.Texts(LogLevel::Error).size(), 1u);
}

}  // namespace
}  // namespace platform::device
