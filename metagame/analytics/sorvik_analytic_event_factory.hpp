#pragma once

#include <memory>
#include <string>

#include "framework/signals/signal_bus.hpp"
#include "metagame/analytics/base_analytic_event_factory.hpp"
#include "platform/core/system_clock.hpp"
#include "platform/di/deps.hpp"
#include "services/analytics/i_analytic_services.hpp"

namespace metagame {

// The publisher's factory: levels end as one LevelEnd event ("win", "lose", "skip"), a loss is
// also tracked at once as "level_fail", its own user-property names, and the AppsFlyer and
// Firebase renames.
class SorvikAnalyticEventFactory final : public BaseAnalyticEventFactory {
 public:
  using Dependencies =
      platform::di::Deps<framework::SignalBus, services::IAnalyticServices, platform::ISystemClock>;
  using Interfaces = platform::di::Types<IAnalyticEventFactory>;

  SorvikAnalyticEventFactory(std::shared_ptr<framework::SignalBus> signalBus,
                             std::shared_ptr<services::IAnalyticServices> analyticServices,
                             std::shared_ptr<platform::ISystemClock> clock);

  EventPtr LevelLose(int level, int timeSpent, int loseCount) override;
  EventPtr LevelWin(int level, int timeSpent, int winCount) override;
  EventPtr LevelSkipped(int level, int timeSpent) override;

  std::string LevelMaxProperty() const override { return "level"; }
  std::string LastLevelProperty() const override { return "last_level"; }
  std::string TotalVirtualCurrencySpentProperty() const override { return "total_spent"; }
  std::string DaysPlayedProperty() const override { return "days_played"; }
  std::string RetentionDayProperty() const override { return "retent_type"; }

 private:
  EventPtr LevelEnd(int level, const char* status, int timeSpent) const;

  std::shared_ptr<platform::ISystemClock> clock_;
};

}  // namespace metagame
