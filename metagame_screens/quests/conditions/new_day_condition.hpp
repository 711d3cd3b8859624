#pragma once

#include <optional>

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds from the first universal day after the period started.
class NewDayCondition final : public ConditionOf<NewDayCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    std::optional<platform::DateTime> StartTime;
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };
};
REFLECT(NewDayCondition);
REFLECT(NewDayCondition::Progress, StartTime);

}  // namespace metagame_screens
