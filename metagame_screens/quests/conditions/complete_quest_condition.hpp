#pragma once

#include <string>

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds once another quest (of an earlier row) has been completed.
class CompleteQuestCondition final : public ConditionOf<CompleteQuestCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    class Handler;
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };

  std::string QuestId;
};
REFLECT(CompleteQuestCondition, QuestId);
REFLECT(CompleteQuestCondition::Progress);

}  // namespace metagame_screens
