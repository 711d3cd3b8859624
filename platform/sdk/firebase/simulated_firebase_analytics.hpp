#pragma once

#include <filesystem>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/analytics_recorder.hpp"
#include "platform/sdk/firebase/analytics.hpp"
#include "platform/sdk/simulation_settings.hpp"

namespace platform::sdk::firebase {

// Firebase Analytics on this machine: every call is recorded and appended to
// `<data-dir>/analytics/firebase.jsonl`, event parameters with their types kept (integers and
// floating-point numbers as JSON numbers, texts as JSON texts).
class SimulatedFirebaseAnalytics final : public IFirebaseAnalytics {
 public:
  explicit SimulatedFirebaseAnalytics(const SimulationSettings& settings, FrameLoop& loop);

  void SetUserId(const std::string& userId) override;
  void SetUserProperty(const std::string& name, const std::string& value) override;
  void LogEvent(const std::string& name) override;
  void LogEvent(const std::string& name, const Parameter& parameter) override;
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

  const CallJournal& Journal() const { return recorder_.Journal(); }
  const std::filesystem::path& LogPath() const { return recorder_.LogPath(); }

 private:
  AnalyticsRecorder recorder_;
};

}  // namespace platform::sdk::firebase
