#pragma once

#include <memory>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/services/i_permission_service.hpp"

namespace metagame {

// Announces each request on the bus (start, then complete with the answer), so the ad policy
// knows the app is with a system dialog; the variants ask the device.
class BaseEnvoPermissionService : public IPermissionService {
 public:
  BaseEnvoPermissionService(std::shared_ptr<framework::ILogService> logService,
                            std::shared_ptr<framework::SignalBus> signalBus);

  platform::Task<bool> RequestPermission(PermissionRequest request) override;

 protected:
  virtual platform::Task<bool> InternalRequestPermission(PermissionRequest request) = 0;
  virtual platform::Task<bool> InternalRequestNotificationPermission() = 0;

  const std::shared_ptr<framework::ILogService>& LogService() const { return logService_; }

 private:
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<framework::SignalBus> signalBus_;
};

}  // namespace metagame
