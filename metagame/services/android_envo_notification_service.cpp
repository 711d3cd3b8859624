/*
 * Puts reminders on the device through ILocalNotifications, filling in the steps that
 * BaseEnvoNotificationService leaves to its subclass. The base decides when each step runs: the
 * channel is registered once the permission request has finished, and SendNotification receives
 * reminders whose fire hour has passed the window check. Notifications are scheduled on the same
 * ChannelId that RegisterNotification registers, so the two must stay in step.
 */
#include "metagame/services/android_envo_notification_service.hpp"

#include <fmt/format.h>

#include <chrono>
#include <utility>

#include "platform/core/awaitables.hpp"

namespace metagame {

AndroidEnvoNotificationService::AndroidEnvoNotificationService(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<TavexNotificationBlueprint> notifications,
    std::shared_ptr<TavexNotificationDataBlueprint> texts,
    std::shared_ptr<NotificationMappingHelper> mapping,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<services::IAnalyticServices> analyticServices,
    std::shared_ptr<IPermissionService> permissionService,
    std::shared_ptr<platform::device::IApplication> application,
    std::shared_ptr<platform::ISystemClock> clock, std::shared_ptr<platform::IRandom> random,
    std::shared_ptr<platform::device::ILocalNotifications> device)
    : BaseEnvoNotificationService({std::move(signalBus), std::move(notifications), std::move(texts),
                                   std::move(mapping), std::move(logService),
                                   std::move(analyticServices), std::move(permissionService),
                                   std::move(application), std::move(clock), std::move(random)}),
      device_(std::move(device)) {}

void AndroidEnvoNotificationService::RegisterNotification() {
  device_->RegisterChannel({ChannelId, ChannelName, ChannelDescription,
                            platform::device::NotificationImportance::Default});
}

// The base starts this without awaiting it, so setting up the reminders does not depend on its
// result. When the device has no intent, nothing is reported.
platform::Task<> AndroidEnvoNotificationService::CheckOpenedByNotification() {
  co_await platform::NextFrame();
  if (const auto intent = device_->LastNotificationIntent()) {
    ReportOpened({intent->Title, intent->Text});
  }
}

void AndroidEnvoNotificationService::CancelNotification() { device_->CancelAll(); }

void AndroidEnvoNotificationService::SendNotification(const NotificationContent& content,
                                                      platform::DateTime fireTime,
                                                      platform::TimeSpan delay) {
  // Days are folded into the hours, so a delay of one day and two hours is logged as 26:00:00.
  Services().logService->LogWithColor(
      fmt::format("vantorlog: Notification SendNotification: {0} - {1} - {2} - {3}", content.Title,
                  content.Body, fireTime.ToString(),
                  fmt::format("{:02}:{:02}:{:02}", delay.Days() * 24 + delay.Hours(),
                              delay.Minutes(), delay.Seconds())));
  // The device gets UTC now plus the delay, because a system_clock time point counts from the Unix
  // epoch; fireTime is used here for the log line alone. The moment is passed in whole seconds.
  const std::int64_t unixSeconds = (Services().clock->UtcNow() + delay).ToUnixTimeSeconds();
  device_->Schedule(ChannelId,
                    {content.Title, content.Body, SmallIcon, LargeIcon,
                     std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds))});
}

}  // namespace metagame
