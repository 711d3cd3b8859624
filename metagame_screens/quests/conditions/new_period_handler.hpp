#pragma once

#include <memory>

#include "metagame_screens/quests/conditions/base_condition.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// The handler of the new-day, new-week and new-month conditions: the period starts when the
// progress first gets a handler (StartTime, universal time, never changed afterwards), and the
// condition holds once the universal clock is in a later period. `IsLater` (start, now) compares.
template <class TCondition, class TProgress,
          bool (*IsLater)(platform::DateTime, platform::DateTime)>
class NewPeriodHandler final
    : public BaseCondition::BaseProgress::BaseHandler<TCondition, TProgress> {
 public:
  using Dependencies = platform::di::Deps<platform::ISystemClock>;
  explicit NewPeriodHandler(std::shared_ptr<platform::ISystemClock> clock)
      : clock_(std::move(clock)) {}

  void Initialize() override {
    if (!this->Progress().StartTime) this->Progress().StartTime = clock_->UtcNow();
  }
  float CurrentProgress() const override {
    return IsLater(this->Progress().StartTime.value(), clock_->UtcNow()) ? 1.0f : 0.0f;
  }
  float MaxProgress() const override { return 1; }

 private:
  std::shared_ptr<platform::ISystemClock> clock_;
};

}  // namespace metagame_screens
