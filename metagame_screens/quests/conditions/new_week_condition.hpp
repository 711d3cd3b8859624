#pragma once

#include <optional>

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds from the first universal week (weeks begin on Sunday) after the period started.
class NewWeekCondition final : public ConditionOf<NewWeekCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    std::optional<platform::DateTime> StartTime;
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };
};
REFLECT(NewWeekCondition);
REFLECT(NewWeekCondition::Progress, StartTime);

}  // namespace metagame_screens
