/*
 * Wraps a device permission request in a pair of signals and log lines. The start signal goes out
 * before the device is asked, and the complete signal carries the answer before the awaiting
 * caller receives it.
 */
#include "metagame/services/base_envo_permission_service.hpp"

#include <fmt/format.h>

#include <utility>

#include "metagame/signals/on_request_permission_complete_signal.hpp"
#include "metagame/signals/on_request_permission_start_signal.hpp"

namespace metagame {

BaseEnvoPermissionService::BaseEnvoPermissionService(
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<framework::SignalBus> signalBus)
    : logService_(std::move(logService)), signalBus_(std::move(signalBus)) {}

// The request is taken by value, so the coroutine frame keeps its own copy for the log line after
// the suspension.
platform::Task<bool> BaseEnvoPermissionService::RequestPermission(PermissionRequest request) {
  signalBus_->Fire<OnRequestPermissionStartSignal>();
  logService_->LogWithColor(
      fmt::format("vantorLog: CheckPermission Start: {0}", ToString(request)));
  bool isGranted = false;
  // Notifications have their own hook; the other permissions share one that receives the request.
  if (request == PermissionRequest::Notification) {
    isGranted = co_await InternalRequestNotificationPermission();
  } else {
    isGranted = co_await InternalRequestPermission(request);
  }
  signalBus_->Fire(OnRequestPermissionCompleteSignal{isGranted});
  logService_->LogWithColor(fmt::format("vantorlog: CheckPermission Complete: {0} - isGranted: {1}",
                                        ToString(request), isGranted ? "True" : "False"));
  co_return isGranted;
}

}  // namespace metagame
