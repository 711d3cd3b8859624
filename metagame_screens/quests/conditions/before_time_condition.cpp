/*
 * Supplies the comparison with End and plugs it into ClockHandler, which reports 1 or 0 out of 1.
 */
#include "metagame_screens/quests/conditions/before_time_condition.hpp"

#include "metagame_screens/quests/conditions/clock_handler.hpp"

namespace metagame_screens {
namespace {

// Strict: at exactly End the condition has already stopped holding.
bool Holds(const BeforeTimeCondition& condition, platform::DateTime now) {
  return now < condition.End;
}

}  // namespace

std::shared_ptr<ICondition::IProgress::IHandler> BeforeTimeCondition::Progress::CreateHandler(
    framework::IDependencyContainer& container) const {
  return container.Instantiate<ClockHandler<BeforeTimeCondition, &Holds>>();
}

}  // namespace metagame_screens
