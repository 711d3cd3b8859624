/*
 * Declares the permission service that answers requests from the device's IPermissions, while the
 * base class provides the public RequestPermission around the two overrides.
 */
#pragma once

#include <memory>

#include "metagame/services/base_envo_permission_service.hpp"
#include "platform/device/permissions.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Runtime permissions through the device's permission dialogs.
class AndroidPermissionService final : public BaseEnvoPermissionService {
 public:
  using Dependencies = platform::di::Deps<framework::ILogService, framework::SignalBus,
                                          platform::device::IPermissions>;
  using Interfaces = platform::di::Types<IPermissionService>;

  AndroidPermissionService(std::shared_ptr<framework::ILogService> logService,
                           std::shared_ptr<framework::SignalBus> signalBus,
                           std::shared_ptr<platform::device::IPermissions> permissions);

 protected:
  platform::Task<bool> InternalRequestPermission(PermissionRequest request) override;
  // Shows no dialog: up to SDK level 27 it reads the current notification status, and above that
  // it logs a message and returns false.
  platform::Task<bool> InternalRequestNotificationPermission() override;

 private:
  std::shared_ptr<platform::device::IPermissions> permissions_;
};

}  // namespace metagame
