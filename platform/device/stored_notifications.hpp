#pragma once

#include <filesystem>
#include <vector>

#include "platform/device/local_notifications.hpp"

namespace platform::device {

// Local notifications kept in a file in the data folder: channels and scheduled notifications
// survive a restart, and the app can be started as if opened from one of them.
class StoredNotifications final : public ILocalNotifications {
 public:
  static constexpr std::string_view kFileName = "notifications.json";

  struct Scheduled {
    int Id = 0;
    std::string ChannelId;
    Notification Content;
  };

  // Reads `file` when it exists (a damaged file is logged and started afresh). `openedBy` is the
  // id of a stored notification the app was opened from.
  explicit StoredNotifications(std::filesystem::path file,
                               std::optional<int> openedBy = std::nullopt);

  void RegisterChannel(const NotificationChannel& channel) override;
  int Schedule(std::string_view channelId, const Notification& notification) override;
  void CancelAll() override;
  std::optional<NotificationIntent> LastNotificationIntent() const override { return openedBy_; }

  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<Scheduled>& Pending() const { return scheduled_; }
  void SetOpenedBy(std::optional<NotificationIntent> intent) { openedBy_ = std::move(intent); }

 private:
  void Load();
  void Store() const;

  std::filesystem::path file_;
  std::vector<NotificationChannel> channels_;
  std::vector<Scheduled> scheduled_;
  int nextId_ = 1;
  std::optional<NotificationIntent> openedBy_;
};

}  // namespace platform::device
