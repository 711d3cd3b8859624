#pragma once

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds while the universal time is earlier than End. Cells give universal times.
class BeforeTimeCondition final : public ConditionOf<BeforeTimeCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };

  platform::DateTime End;
};
REFLECT(BeforeTimeCondition, End);
REFLECT(BeforeTimeCondition::Progress);

}  // namespace metagame_screens
