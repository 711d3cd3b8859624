#pragma once

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds while the universal time lies strictly between Begin and End. Cells give universal times.
class InTimeRangeCondition final : public ConditionOf<InTimeRangeCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };

  platform::DateTime Begin;
  platform::DateTime End;
};
REFLECT(InTimeRangeCondition, Begin, End);
REFLECT(InTimeRangeCondition::Progress);

}  // namespace metagame_screens
