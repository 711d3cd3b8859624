/*
 * Turns the simulation settings into a default load and a default show outcome, and hands out the
 * outcomes queued for an ad unit ahead of them. Loads and shows have separate queues, but one
 * mutex guards both and the defaults.
 */
#include "platform/sdk/ad_script.hpp"

namespace platform::sdk {

namespace {

AdLoadOutcome DefaultLoad(const SimulationSettings& settings) {
  // Only Off makes loads fail by default. With Fail the ad still fills, and it is the show that
  // fails.
  if (settings.ads == AdsMode::Off) return AdLoadOutcome::NoFill("No fill", settings.adLoadSeconds);
  return AdLoadOutcome::Fill(settings.adLoadSeconds)
      .Revenue(settings.adRevenue, settings.adCurrency);
}

AdShowOutcome DefaultShow(const SimulationSettings& settings) {
  if (settings.ads == AdsMode::Fail) return AdShowOutcome::DisplayFail();
  return AdShowOutcome::Complete(
      settings.adShowSeconds > 0 ? std::optional<double>(settings.adShowSeconds) : std::nullopt);
}

}  // namespace

AdScript::AdScript(const SimulationSettings& settings)
    : defaultLoad_(DefaultLoad(settings)), defaultShow_(DefaultShow(settings)) {}

void AdScript::QueueLoad(const std::string& adUnitId, AdLoadOutcome outcome) {
  std::lock_guard lock(mutex_);
  loads_[adUnitId].push_back(std::move(outcome));
}

void AdScript::QueueShow(const std::string& adUnitId, AdShowOutcome outcome) {
  std::lock_guard lock(mutex_);
  shows_[adUnitId].push_back(std::move(outcome));
}

void AdScript::SetDefaultLoad(AdLoadOutcome outcome) {
  std::lock_guard lock(mutex_);
  defaultLoad_ = std::move(outcome);
}

void AdScript::SetDefaultShow(AdShowOutcome outcome) {
  std::lock_guard lock(mutex_);
  defaultShow_ = std::move(outcome);
}

template <class Outcome>
Outcome AdScript::Next(std::map<std::string, std::deque<Outcome>>& queues,
                       const std::string& adUnitId, const Outcome& fallback) {
  // Locked here because `fallback` refers to a default member, which a setter may be replacing.
  std::lock_guard lock(mutex_);
  auto it = queues.find(adUnitId);
  // A drained queue stays in the map, so empty counts as absent: with one NoFill queued, the
  // second call gets the default.
  if (it == queues.end() || it->second.empty()) return fallback;
  Outcome next = std::move(it->second.front());
  it->second.pop_front();
  return next;
}

AdLoadOutcome AdScript::NextLoad(const std::string& adUnitId) {
  return Next(loads_, adUnitId, defaultLoad_);
}

AdShowOutcome AdScript::NextShow(const std::string& adUnitId) {
  return Next(shows_, adUnitId, defaultShow_);
}

}  // namespace platform::sdk
