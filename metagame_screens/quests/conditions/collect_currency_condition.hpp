#pragma once

#include <string>

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds once the balance changes of one currency since the quest started add up to Count;
// spending counts against it.
class CollectCurrencyCondition final : public ConditionOf<CollectCurrencyCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    class Handler;
    int Count = 0;
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };

  std::string CurrencyId;
  int Count = 0;
};
REFLECT(CollectCurrencyCondition, CurrencyId, Count);
REFLECT(CollectCurrencyCondition::Progress, Count);

}  // namespace metagame_screens
