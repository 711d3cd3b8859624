#pragma once

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds once the universal time is later than Begin. Cells give universal times.
class AfterTimeCondition final : public ConditionOf<AfterTimeCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };

  platform::DateTime Begin;
};
REFLECT(AfterTimeCondition, Begin);
REFLECT(AfterTimeCondition::Progress);

}  // namespace metagame_screens
