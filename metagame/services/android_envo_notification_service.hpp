/*
 * Declares the reminder service that the container builds from Dependencies and offers as
 * INotificationService and IDisposable. The flow itself lives in the base class, which calls the
 * protected overrides at its own points: registering the channel, looking for an opening
 * notification, clearing, and sending. The one field added here is the device centre those
 * overrides talk to.
 */
#pragma once

#include <memory>

#include "metagame/services/base_envo_notification_service.hpp"
#include "platform/device/local_notifications.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// Reminder notifications on the device's notification centre.
class AndroidEnvoNotificationService final : public BaseEnvoNotificationService {
 public:
  using Dependencies =
      platform::di::Deps<framework::SignalBus, TavexNotificationBlueprint,
                         TavexNotificationDataBlueprint, NotificationMappingHelper,
                         framework::ILogService, services::IAnalyticServices, IPermissionService,
                         platform::device::IApplication, platform::ISystemClock, platform::IRandom,
                         platform::device::ILocalNotifications>;
  using Interfaces = platform::di::Types<INotificationService, platform::IDisposable>;

  // Takes the same types in the same order as Dependencies, so a change to one list needs the same
  // change in the other. All but device are handed to the base as one Context.
  AndroidEnvoNotificationService(std::shared_ptr<framework::SignalBus> signalBus,
                                 std::shared_ptr<TavexNotificationBlueprint> notifications,
                                 std::shared_ptr<TavexNotificationDataBlueprint> texts,
                                 std::shared_ptr<NotificationMappingHelper> mapping,
                                 std::shared_ptr<framework::ILogService> logService,
                                 std::shared_ptr<services::IAnalyticServices> analyticServices,
                                 std::shared_ptr<IPermissionService> permissionService,
                                 std::shared_ptr<platform::device::IApplication> application,
                                 std::shared_ptr<platform::ISystemClock> clock,
                                 std::shared_ptr<platform::IRandom> random,
                                 std::shared_ptr<platform::device::ILocalNotifications> device);

 protected:
  void RegisterNotification() override;
  platform::Task<> CheckOpenedByNotification() override;
  // Clears custom reminders as well, so one already pending from SetupCustomNotification is gone
  // after the next setup.
  void CancelNotification() override;
  void SendNotification(const NotificationContent& content, platform::DateTime fireTime,
                        platform::TimeSpan delay) override;

 private:
  std::shared_ptr<platform::device::ILocalNotifications> device_;
};

}  // namespace metagame
