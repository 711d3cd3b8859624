/*
 * Splits reminder scheduling into private steps that work on table rows and protected virtual
 * hooks that a device variant overrides. The row side deals in titles, bodies and delays, and
 * SendNotification receives finished content, so an override needs no knowledge of the tables.
 * None of the hooks is pure, so a subclass replaces just the ones its device needs. The
 * collaborators arrive together in one Context, which subclasses read through Services().
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_notification_blueprint.hpp"
#include "metagame/blueprints/tavex_notification_data_blueprint.hpp"
#include "metagame/services/i_notification_service.hpp"
#include "metagame/services/i_permission_service.hpp"
#include "metagame/services/notification_mapping_helper.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/disposable.hpp"
#include "platform/core/random.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/device/application.hpp"
#include "services/analytics/i_analytic_services.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"

namespace metagame {

struct NotificationContent {
  std::string Title;
  std::string Body;
};

// Reminder notifications from the notification tables: once the tables have loaded it asks for
// the permission, sets the device up, reports the notification that opened the app and
// schedules every random-able row, each inside its hour window. The device side is the
// subclass's.
class BaseEnvoNotificationService : public INotificationService, public platform::IDisposable {
 public:
  struct Context {
    std::shared_ptr<framework::SignalBus> signalBus;
    std::shared_ptr<TavexNotificationBlueprint> notifications;
    std::shared_ptr<TavexNotificationDataBlueprint> texts;
    std::shared_ptr<NotificationMappingHelper> mapping;
    std::shared_ptr<framework::ILogService> logService;
    std::shared_ptr<services::IAnalyticServices> analyticServices;
    std::shared_ptr<IPermissionService> permissionService;
    std::shared_ptr<platform::device::IApplication> application;
    std::shared_ptr<platform::ISystemClock> clock;
    std::shared_ptr<platform::IRandom> random;
  };

  explicit BaseEnvoNotificationService(Context context);
  ~BaseEnvoNotificationService() override;

  // Default arguments are chosen by the static type of the caller's pointer, so this one has to
  // stay equal to the interface's; no delay means the row's own time to show.
  void SetupCustomNotification(const std::string& id,
                               std::optional<platform::TimeSpan> delay = std::nullopt) override;
  void Dispose() override {}
  virtual bool IsInitialized() const { return isInitialized_; }

  const std::string ChannelId = "default_channel_id";
  const std::string ChannelName;
  const std::string ChannelDescription;
  const std::string SmallIcon = "icon_0";
  const std::string LargeIcon = "icon_1";

 protected:
  virtual void RegisterNotification() {}
  // The co_return makes this a coroutine, so the default hands back a real task that a caller can
  // await and that finishes without doing anything.
  virtual platform::Task<> CheckOpenedByNotification() { co_return; }
  virtual platform::Task<> CheckPermission();
  virtual platform::Task<> SetUpNotification();
  virtual void CancelNotification() {}
  // Gets the moment both as a point in time and as a distance from now, so an override can use
  // whichever its device call takes; the void casts only silence unused-parameter warnings.
  virtual void SendNotification(const NotificationContent& content, platform::DateTime fireTime,
                                platform::TimeSpan delay) {
    (void)content, (void)fireTime, (void)delay;
  }

  // Tracks "LocalNotificationOpened" {title: text} and logs the opened notification.
  void ReportOpened(const NotificationContent& content);
  const Context& Services() const { return context_; }

 private:
  // The signal's contents are ignored: its arrival alone is the trigger.
  void OnTablesLoaded(const tables::LoadBlueprintDataSucceedSignal&);
  platform::Task<> Initialize();
  platform::Task<NotificationContent> PrepareRemind(const TavexNotificationRecord& row);
  platform::Task<std::string> TextOf(const std::string& field,
                                     const TavexNotificationDataRecord* randomRow, bool title);
  void Schedule(const TavexNotificationRecord& row, platform::TimeSpan delay,
                const NotificationContent& content);
  // Static, so the result cannot draw on the clock or random source held in context_.
  static platform::TimeSpan TimeToShow(const TavexNotificationRecord& row);

  // Declared first and so destroyed last: the services outlive both cancellation sources below.
  Context context_;
  bool isInitialized_ = false;
  // Can be empty or replaced while the service lives, unlike lifetime_, which exists as long as
  // the object.
  std::optional<platform::CancellationTokenSource> ctsSetupNotification_;
  platform::CancellationTokenSource lifetime_;
};

}  // namespace metagame
