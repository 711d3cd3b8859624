#pragma once

#include <filesystem>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/analytics_recorder.hpp"
#include "platform/sdk/appsflyer/appsflyer_sdk.hpp"
#include "platform/sdk/simulation_settings.hpp"

namespace platform::sdk::appsflyer {

// AppsFlyer on this machine: every call is recorded (the dev key as "<redacted>"); user data,
// events and ad revenue are appended to `<data-dir>/analytics/appsflyer.jsonl`.
class SimulatedAppsFlyer final : public IAppsFlyer {
 public:
  explicit SimulatedAppsFlyer(const SimulationSettings& settings, FrameLoop& loop);

  void InitSdk(const std::string& devKey, const std::string& appId) override;
  void StartSdk() override;
  void SetCustomerUserId(const std::string& userId) override;
  void SetAdditionalData(const TextValues& data) override;
  void SendEvent(const std::string& name, const TextValues& values) override;
  void LogAdRevenue(const AdRevenueData& revenue, const TextValues& parameters) override;

  // Initialised with a dev key and an app id, and started.
  bool IsStarted() const { return started_; }
  const CallJournal& Journal() const { return recorder_.Journal(); }
  const std::filesystem::path& LogPath() const { return recorder_.LogPath(); }

 private:
  AnalyticsRecorder recorder_;
  bool initialised_ = false;
  bool started_ = false;
};

}  // namespace platform::sdk::appsflyer
