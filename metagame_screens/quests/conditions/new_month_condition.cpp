/*
 * Gives NewPeriodHandler its test for a later calendar month.
 */
#include "metagame_screens/quests/conditions/new_month_condition.hpp"

#include "metagame_screens/quests/conditions/new_period_handler.hpp"

namespace metagame_screens {
namespace {

// The year test covers the turn of the year: from December to January the month test fails (1 >
// 12), but the year is later.
bool IsLaterMonth(platform::DateTime start, platform::DateTime now) {
  return now.Year() > start.Year() || now.Month() > start.Month();
}

}  // namespace

std::shared_ptr<ICondition::IProgress::IHandler> NewMonthCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<NewPeriodHandler<NewMonthCondition, Progress, &IsLaterMonth>>();
}

}  // namespace metagame_screens
