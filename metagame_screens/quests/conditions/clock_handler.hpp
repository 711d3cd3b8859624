#pragma once

#include <memory>

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// The handler of a condition on the universal clock alone: it holds while `Holds` (condition,
// now) does, read at every evaluation.
template <class TCondition, bool (*Holds)(const TCondition&, platform::DateTime)>
class ClockHandler final
    : public BaseCondition::BaseProgress::BaseHandler<TCondition, typename TCondition::Progress> {
 public:
  using Dependencies = platform::di::Deps<platform::ISystemClock>;
  explicit ClockHandler(std::shared_ptr<platform::ISystemClock> clock) : clock_(std::move(clock)) {}

  float CurrentProgress() const override {
    return Holds(this->Condition(), clock_->UtcNow()) ? 1.0f : 0.0f;
  }
  float MaxProgress() const override { return 1; }

 private:
  std::shared_ptr<platform::ISystemClock> clock_;
};

}  // namespace metagame_screens
