#include "metagame/services/android_permission_service.hpp"

#include <optional>
#include <string>
#include <utility>

#include "platform/core/awaitables.hpp"

namespace metagame {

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
  auto answer = std::make_shared<std::optional<bool>>();
  permissions_->RequestPermission(
      permission,
      {.PermissionGranted = [answer](const std::string&) { *answer = true; },
       .PermissionDenied = [answer](const std::string&) { *answer = false; },
       .PermissionDeniedAndDontAskAgain = [answer](const std::string&) { *answer = false; }});
  co_await platform::WaitUntil([this, answer, &permission] {
    return answer->has_value() || permissions_->IsAuthorized(permission);
  });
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
