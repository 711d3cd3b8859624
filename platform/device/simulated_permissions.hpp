#pragma once

#include <map>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/device/permissions.hpp"

namespace platform::device {

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

struct PermissionSettings {
  int SdkLevel = 33;
  // What the user answers when asked, per permission, and for any other permission.
  std::map<std::string, PermissionAnswer, std::less<>> Answers;
  PermissionAnswer DefaultAnswer = PermissionAnswer::Granted;
  std::set<std::string, std::less<>> Authorized;
  // None: follows the answers given for "android.permission.POST_NOTIFICATIONS".
  std::optional<NotificationPermissionStatus> NotificationStatus;
};

// Permissions answered from settings, as a user would: a granted permission stays authorised,
// and one denied with "don't ask again" is refused from then on without asking.
class SimulatedPermissions final : public IPermissions {
 public:
  static constexpr std::string_view kPostNotifications = "android.permission.POST_NOTIFICATIONS";

  explicit SimulatedPermissions(PermissionSettings settings, FrameLoop& loop);

  bool IsAuthorized(std::string_view permission) const override;
  void RequestPermission(std::string_view permission, PermissionCallbacks callbacks) override;
  int SdkLevel() const override { return settings_.SdkLevel; }
  NotificationPermissionStatus NotificationPermission() const override;

  PermissionSettings& Settings() { return settings_; }
  // The permissions the user was asked for, in order.
  const std::vector<std::string>& Dialogs() const { return dialogs_; }

 private:
  PermissionSettings settings_;
  FrameLoop& loop_;
  std::map<std::string, PermissionAnswer, std::less<>> answered_;
  std::vector<std::string> dialogs_;
};

}  // namespace platform::device
