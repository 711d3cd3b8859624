/*
 * Supplies the comparison with Begin and plugs it into ClockHandler, which reports 1 or 0 out of
 * 1.
 */
#include "metagame_screens/quests/conditions/after_time_condition.hpp"

#include "metagame_screens/quests/conditions/clock_handler.hpp"

namespace metagame_screens {
namespace {

// Strict: at exactly Begin the condition does not hold yet.
bool Holds(const AfterTimeCondition& condition, platform::DateTime now) {
  return now > condition.Begin;
}

}  // namespace

std::shared_ptr<ICondition::IProgress::IHandler> AfterTimeCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<ClockHandler<AfterTimeCondition, &Holds>>();
}

}  // namespace metagame_screens
