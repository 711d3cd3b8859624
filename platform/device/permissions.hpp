#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace platform::device {

// The status of the user's permission to post notifications, as older systems report it.
enum class NotificationPermissionStatus {
  NotRequested = 0,
  Allowed = 1,
  Denied = 2,
  DeniedDontAskAgain = 3,
  RequestPending = 4,
  NotificationsBlockedForApp = 5,
};

// One callback per answer, each given the permission's name.
struct PermissionCallbacks {
  std::function<void(const std::string&)> PermissionGranted;
  std::function<void(const std::string&)> PermissionDenied;
  std::function<void(const std::string&)> PermissionDeniedAndDontAskAgain;
};

// Runtime permissions by their system names ("android.permission.POST_NOTIFICATIONS").
class IPermissions {
 public:
  virtual ~IPermissions() = default;

  virtual bool IsAuthorized(std::string_view permission) const = 0;
  // Asks the user; exactly one callback runs, on the main thread, in a later frame.
  virtual void RequestPermission(std::string_view permission, PermissionCallbacks callbacks) = 0;
  // The platform's SDK level.
  virtual int SdkLevel() const = 0;
  virtual NotificationPermissionStatus NotificationPermission() const = 0;
};

}  // namespace platform::device
