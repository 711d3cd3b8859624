#pragma once

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds while the player's current level is at least Level.
class ReachLevelCondition final : public ConditionOf<ReachLevelCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    class Handler;
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };

  int Level = 0;
};
REFLECT(ReachLevelCondition, Level);
REFLECT(ReachLevelCondition::Progress);

}  // namespace metagame_screens
