/*
 * Gives NewPeriodHandler its test for a later calendar week.
 */
#include "metagame_screens/quests/conditions/new_week_condition.hpp"

#include "metagame_screens/quests/conditions/new_period_handler.hpp"

namespace metagame_screens {
namespace {

// The Sunday that begins the time's week.
platform::DateTime WeekStart(platform::DateTime time) {
  return time.Date().AddDays(-static_cast<int>(time.DayOfWeek()));
}

// Comparing Sundays works across months and years: for Wednesday 3 January 2024 the week starts on
// 31 December, as it does for Saturday the 6th; Sunday the 7th is later.
bool IsLaterWeek(platform::DateTime start, platform::DateTime now) {
  return WeekStart(now) > WeekStart(start);
}

}  // namespace

std::shared_ptr<ICondition::IProgress::IHandler> NewWeekCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<NewPeriodHandler<NewWeekCondition, Progress, &IsLaterWeek>>();
}

}  // namespace metagame_screens
