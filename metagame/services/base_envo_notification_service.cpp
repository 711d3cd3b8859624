/*
 * Turns the notification tables into scheduled reminders and leaves the device work to a subclass.
 * The tables-loaded signal starts Initialize, which asks for permission, registers the channel and
 * then runs SetUpNotification. That prepares the texts of the RandomAble rows and passes each to
 * Schedule, which checks the hour window before calling SendNotification. SetupCustomNotification
 * reaches Schedule by its own path, for a single id.
 */
#include "metagame/services/base_envo_notification_service.hpp"

#include <fmt/format.h>

#include <exception>
#include <utility>
#include <vector>

#include "platform/core/type_name.hpp"
#include "services/analytics/common_events.hpp"

namespace metagame {

// Both names are read from context before it is moved from. Members are initialized in the order
// of their declaration, so context_ has to stay declared after them.
BaseEnvoNotificationService::BaseEnvoNotificationService(Context context)
    : ChannelName(context.application->ProductName()),
      ChannelDescription(context.application->ProductName()),
      context_(std::move(context)) {
  context_.signalBus->Subscribe<tables::LoadBlueprintDataSucceedSignal>(
      this, &BaseEnvoNotificationService::OnTablesLoaded);
}

BaseEnvoNotificationService::~BaseEnvoNotificationService() {
  lifetime_.Cancel();
  if (ctsSetupNotification_) ctsSetupNotification_->Cancel();
  context_.signalBus->TryUnsubscribe<tables::LoadBlueprintDataSucceedSignal>(
      this, &BaseEnvoNotificationService::OnTablesLoaded);
}

void BaseEnvoNotificationService::OnTablesLoaded(const tables::LoadBlueprintDataSucceedSignal&) {
  Initialize().Forget();
}

// The channel is registered before anything is scheduled on it, and isInitialized_ is set before
// SetUpNotification, which returns at once while IsInitialized() is false. The check for an
// opening notification is not awaited, so it does not hold up the reminders.
platform::Task<> BaseEnvoNotificationService::Initialize() {
  co_await CheckPermission();
  RegisterNotification();
  CheckOpenedByNotification().Forget();
  isInitialized_ = true;
  SetUpNotification().Forget();
}

platform::Task<> BaseEnvoNotificationService::CheckPermission() {
  // Scheduled whatever the answer: the device drops what it may not show.
  co_await context_.permissionService->RequestPermission(PermissionRequest::Notification);
}

// A new call cancels the run before it. The older run sees its token cancelled after the row it is
// preparing and returns without scheduling, so two overlapping runs do not both send their
// reminders.
platform::Task<> BaseEnvoNotificationService::SetUpNotification() {
  if (!IsInitialized()) co_return;
  if (ctsSetupNotification_) ctsSetupNotification_->Cancel();
  ctsSetupNotification_.emplace();
  const platform::CancellationToken token = ctsSetupNotification_->Token();
  CancelNotification();
  // All texts are prepared before the first reminder is scheduled. No await lies between the last
  // token check and the scheduling loop, so a run schedules either its whole set or nothing.
  std::vector<std::pair<const TavexNotificationRecord*, NotificationContent>> ready;
  for (const auto& [id, row] : *context_.notifications) {
    if (!row.RandomAble) continue;
    // One row whose texts cannot be made is skipped; the others are still scheduled.
    try {
      ready.emplace_back(&row, co_await PrepareRemind(row));
    } catch (const std::exception& e) {
      context_.logService->Error(fmt::format("Notification {0} skipped: {1}", id, e.what()));
    }
    if (token.IsCancellationRequested()) co_return;
  }
  for (const auto& [row, content] : ready) Schedule(*row, TimeToShow(*row), content);
}

// One random text row is drawn for the whole reminder, so a title and body that both say "Random"
// belong together. The draw is made even when neither field uses it.
platform::Task<NotificationContent> BaseEnvoNotificationService::PrepareRemind(
    const TavexNotificationRecord& row) {
  std::vector<const TavexNotificationDataRecord*> candidates;
  for (const auto& [id, text] : *context_.texts) {
    if (text.RandomAble) candidates.push_back(&text);
  }
  const TavexNotificationDataRecord* randomRow = nullptr;
  if (candidates.empty()) {
    context_.logService->Warning(fmt::format("There is no item can random in {0}, ignore random",
                                             platform::TypeName<TavexNotificationDataBlueprint>()));
  } else {
    // The upper bound must be exclusive for the index to be valid: with one candidate, Range(0, 1)
    // can give only 0.
    randomRow = candidates[context_.random->Range(0, static_cast<int>(candidates.size()))];
  }
  NotificationContent content;
  content.Title = co_await TextOf(row.Title, randomRow, true);
  content.Body = co_await TextOf(row.Body, randomRow, false);
  co_return content;
}

// "Random" takes the drawn row, or an empty string when there was none to draw. Any other field is
// the id of a text row; a missing id throws, and SetUpNotification then skips that reminder.
platform::Task<std::string> BaseEnvoNotificationService::TextOf(
    const std::string& field, const TavexNotificationDataRecord* randomRow, bool title) {
  if (field == "Random") {
    if (randomRow == nullptr) co_return std::string();
    co_return co_await context_.mapping->GetFormatString(title ? randomRow->Title
                                                               : randomRow->Body);
  }
  const TavexNotificationDataRecord& text = (*context_.texts)[field];  // throws when missing
  co_return co_await context_.mapping->GetFormatString(title ? text.Title : text.Body);
}

// The id must be in both tables, otherwise nothing happens. The text comes from the row with the
// same id, not from the Title and Body fields of the notification row, and RandomAble is not
// looked at.
void BaseEnvoNotificationService::SetupCustomNotification(const std::string& id,
                                                          std::optional<platform::TimeSpan> delay) {
  const TavexNotificationRecord* row = context_.notifications->TryGetValue(id);
  const TavexNotificationDataRecord* text = context_.texts->TryGetValue(id);
  if (row == nullptr || text == nullptr) return;
  // The lambda captures nothing and takes its values as parameters, because a coroutine copies its
  // parameters into its frame, while captures would vanish with the temporary lambda at the end of
  // this statement.
  [](BaseEnvoNotificationService* self, const TavexNotificationRecord* row,
     const TavexNotificationDataRecord* text, platform::TimeSpan delay,
     platform::CancellationToken alive) -> platform::Task<> {
    NotificationContent content;
    content.Title = co_await self->context_.mapping->GetFormatString(text->Title);
    content.Body = co_await self->context_.mapping->GetFormatString(text->Body);
    if (!alive.IsCancellationRequested()) self->Schedule(*row, delay, content);
  }(this, row, text, delay.value_or(TimeToShow(*row)), lifetime_.Token())
                                               .Forget();
}

// A reminder outside its window is dropped, not moved to a later hour, though it has been logged
// by then. Both bounds are exclusive: "8,22" accepts hours 9 to 21, so 08:30 is refused and 21:59
// accepted. A row with fewer than two bounds sends nothing.
void BaseEnvoNotificationService::Schedule(const TavexNotificationRecord& row,
                                           platform::TimeSpan delay,
                                           const NotificationContent& content) {
  const platform::DateTime fireTime = context_.clock->Now() + delay;
  context_.logService->LogWithColor(fmt::format("vantorlog: Notification Schedule: {0} - {1} - {2}",
                                                content.Title, content.Body, fireTime.ToString()));
  const int hour = fireTime.Hour();
  if (row.HourRangeShow.size() >= 2 && hour > row.HourRangeShow[0] && hour < row.HourRangeShow[1]) {
    SendNotification(content, fireTime, delay);
  }
}

// Reads hours, minutes and seconds in that order, with missing parts as zero: "14,0,0" is fourteen
// hours, and a lone "1" is one hour.
platform::TimeSpan BaseEnvoNotificationService::TimeToShow(const TavexNotificationRecord& row) {
  const auto part = [&row](std::size_t i) {
    return i < row.TimeToShow.size() ? row.TimeToShow[i] : 0;
  };
  return platform::TimeSpan(part(0), part(1), part(2));
}

void BaseEnvoNotificationService::ReportOpened(const NotificationContent& content) {
  services::EventData parameters;
  parameters[content.Title] = content.Body;
  context_.analyticServices->Track(
      services::CustomEvent("LocalNotificationOpened", std::move(parameters)));
  context_.logService->LogWithColor("vantorlog: Notification Opened: " + content.Title + " - " +
                                    content.Body);
}

}  // namespace metagame
