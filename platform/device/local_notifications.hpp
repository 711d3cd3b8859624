#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform::device {

enum class NotificationImportance { None, Low, Default, High };

struct NotificationChannel {
  std::string Id;
  std::string Name;
  std::string Description;
  NotificationImportance Importance = NotificationImportance::Default;
};

struct Notification {
  std::string Title;
  std::string Text;
  std::string SmallIcon;
  std::string LargeIcon;
  std::chrono::system_clock::time_point FireTime;
};

// The notification the player tapped to open the app.
struct NotificationIntent {
  int Id = 0;
  std::string ChannelId;
  std::string Title;
  std::string Text;
};

// The device's local notifications.
class ILocalNotifications {
 public:
  virtual ~ILocalNotifications() = default;

  virtual void RegisterChannel(const NotificationChannel& channel) = 0;
  // Schedules on a registered channel (std::invalid_argument otherwise); gives the new id.
  virtual int Schedule(std::string_view channelId, const Notification& notification) = 0;
  // Cancels every scheduled notification of the app.
  virtual void CancelAll() = 0;
  virtual std::optional<NotificationIntent> LastNotificationIntent() const = 0;
};

}  // namespace platform::device
