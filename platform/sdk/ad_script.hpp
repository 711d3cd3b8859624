#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "platform/sdk/ad_outcome.hpp"
#include "platform/sdk/simulation_settings.hpp"

namespace platform::sdk {

// The answers a simulated ad network gives, per ad unit: queued outcomes are used first, in
// order, then the defaults (from the simulation settings unless replaced). Thread-safe.
//   sdk.Script().QueueLoad("inter-unit", AdLoadOutcome::NoFill());
//   sdk.Script().QueueLoad("inter-unit", AdLoadOutcome::Fill(0.5).Revenue(0.01));
//   sdk.Script().QueueShow("inter-unit", AdShowOutcome::Complete().Clicked());
class AdScript {
 public:
  explicit AdScript(const SimulationSettings& settings);

  void QueueLoad(const std::string& adUnitId, AdLoadOutcome outcome);
  void QueueShow(const std::string& adUnitId, AdShowOutcome outcome);
  void SetDefaultLoad(AdLoadOutcome outcome);
  void SetDefaultShow(AdShowOutcome outcome);

  AdLoadOutcome NextLoad(const std::string& adUnitId);
  AdShowOutcome NextShow(const std::string& adUnitId);

 private:
  template <class Outcome>
  Outcome Next(std::map<std::string, std::deque<Outcome>>& queues, const std::string& adUnitId,
               const Outcome& fallback);

  std::mutex mutex_;
  std::map<std::string, std::deque<AdLoadOutcome>> loads_;
  std::map<std::string, std::deque<AdShowOutcome>> shows_;
  AdLoadOutcome defaultLoad_;
  AdShowOutcome defaultShow_;
};

}  // namespace platform::sdk
