#pragma once

#include <optional>
#include <string>

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds once Count quests (with Tag, when given) have been completed while shown.
class CompleteQuestCountCondition final : public ConditionOf<CompleteQuestCountCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    class Handler;
    int Count = 0;
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };

  std::optional<std::string> Tag;
  int Count = 0;
};
REFLECT(CompleteQuestCountCondition, Tag, Count);
REFLECT(CompleteQuestCountCondition::Progress, Count);

}  // namespace metagame_screens
