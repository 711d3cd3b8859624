/*
 * Collects tracked events in call order, sharing ownership of them, so tests can check their class
 * names or inspect the latest one.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/analytics/i_analytic_services.hpp"

namespace services::testing {

// Keeps every tracked event, for tests.
class RecordingAnalytics final : public IAnalyticServices {
 public:
  services::UserProperties& UserProperties() override { return properties_; }
  void Start() override {}
  void Track(std::shared_ptr<IEvent> trackedEvent) override {
    events.push_back(std::move(trackedEvent));
  }
  using IAnalyticServices::Track;

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : events) names.emplace_back(e->EventClassName());
    return names;
  }
  template <class T>
  const T& Last() const {
    // Needs at least one tracked event. If the latest is not a T, the reference cast throws
    // std::bad_cast.
    return dynamic_cast<const T&>(*events.back());
  }

  std::vector<std::shared_ptr<IEvent>> events;

 private:
  services::UserProperties properties_;
};

}  // namespace services::testing
