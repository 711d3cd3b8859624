/*
 * Supplies the comparison with Begin and End and plugs it into ClockHandler, which reports 1 or 0
 * out of 1.
 */
#include "metagame_screens/quests/conditions/in_time_range_condition.hpp"

#include "metagame_screens/quests/conditions/clock_handler.hpp"

namespace metagame_screens {
namespace {

// Both ends are excluded, and an End not later than Begin never holds.
bool Holds(const InTimeRangeCondition& condition, platform::DateTime now) {
  return now > condition.Begin && now < condition.End;
}

}  // namespace

std::shared_ptr<ICondition::IProgress::IHandler> InTimeRangeCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<ClockHandler<InTimeRangeCondition, &Holds>>();
}

}  // namespace metagame_screens
