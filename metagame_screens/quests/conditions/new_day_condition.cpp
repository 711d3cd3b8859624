/*
 * Gives NewPeriodHandler its test for a later calendar day.
 */
#include "metagame_screens/quests/conditions/new_day_condition.hpp"

#include "metagame_screens/quests/conditions/new_period_handler.hpp"

namespace metagame_screens {
namespace {

// Compares dates, not elapsed hours: 23:59 to 00:00 is a new day, 00:01 to 23:59 is not.
bool IsLaterDay(platform::DateTime start, platform::DateTime now) {
  return now.Date() > start.Date();
}

}  // namespace

std::shared_ptr<ICondition::IProgress::IHandler> NewDayCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<NewPeriodHandler<NewDayCondition, Progress, &IsLaterDay>>();
}

}  // namespace metagame_screens
