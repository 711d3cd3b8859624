#include "metagame/services/android_permission_service.hpp"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "platform/core/awaitables.hpp"

namespace metagame {
namespace {

// Starts the dialog; the answer is set when the user has given one. Kept out of the coroutine so
// the callbacks are built in an ordinary frame.
std::shared_ptr<std::optional<bool>> Ask(platform::device::IPermissions& permissions,
                                         const std::string& permission) {
  auto answer = std::make_shared<std::optional<bool>>();
  platform::device::PermissionCallbacks callbacks;
  callbacks.PermissionGranted = [answer](const std::string&) { *answer = true; };
  callbacks.PermissionDenied = [answer](const std::string&) { *answer = false; };
  callbacks.PermissionDeniedAndDontAskAgain = [answer](const std::string&) { *answer = false; };
  permissions.RequestPermission(permission, std::move(callbacks));
  return answer;
}

}  // namespace

AndroidPermissionService::AndroidPermissionService(
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<platform::device::IPermissions> permissions)
    : BaseEnvoPermissionService(std::move(logService), std::move(signalBus)),
      permissions_(std::move(permissions)) {}

platform::Task<bool> AndroidPermissionService::InternalRequestPermission(
    PermissionRequest request) {
  const std::string permission = PermissionHelper::ToPermissionString(request);
  if (permissions_->IsAuthorized(permission)) co_return true;
  const auto answer = Ask(*permissions_, permission);
  std::function<bool()> settled = [this, answer, &permission] {
    return answer->has_value() || permissions_->IsAuthorized(permission);
  };
  co_await platform::WaitUntil(std::move(settled));
  co_return answer->value_or(false) || permissions_->IsAuthorized(permission);
}

platform::Task<bool> AndroidPermissionService::InternalRequestNotificationPermission() {
  if (permissions_->SdkLevel() <= 27) {
    // Only an allowed status is a grant; a denied or blocked one is not.
    co_return permissions_->NotificationPermission() ==
        platform::device::NotificationPermissionStatus::Allowed;
  }
  LogService()->LogWithColor(
      "vantorLog: You must add VANTOR_NOTIFICATION symbol to request notification permission!");
  co_return false;
}

}  // namespace metagame
