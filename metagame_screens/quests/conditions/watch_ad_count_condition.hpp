#pragma once

#include <optional>

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/reflect.hpp"

namespace metagame_screens {

// Holds once Count rewarded ads have been watched since the progress first got a handler.
class WatchAdCountCondition final : public ConditionOf<WatchAdCountCondition> {
 public:
  class Progress final : public BaseProgress {
   public:
    class Handler;
    std::optional<int> StartCount;
    std::shared_ptr<IHandler> CreateHandler(
        framework::IDependencyContainer& container) const override;
  };

  int Count = 0;
};
REFLECT(WatchAdCountCondition, Count);
REFLECT(WatchAdCountCondition::Progress, StartCount);

}  // namespace metagame_screens
