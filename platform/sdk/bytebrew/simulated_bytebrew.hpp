#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/analytics_recorder.hpp"
#include "platform/sdk/bytebrew/bytebrew_sdk.hpp"
#include "platform/sdk/callback_scheduler.hpp"
#include "platform/sdk/remote_values.hpp"
#include "platform/sdk/simulation_settings.hpp"

namespace platform::sdk::bytebrew {

// ByteBrew on this machine. Initialisation needs an app id and an SDK key (recorded as
// "<redacted>") and takes the settings' time; the remote values of the data folder's
// "bytebrew_remote_config.json" (see ReadRemoteValues) then arrive after the settings' fetch
// time, with an update event. Events and user attributes are appended to
// `<data-dir>/analytics/bytebrew.jsonl`.
class SimulatedByteBrew final : public IByteBrew {
 public:
  static constexpr std::string_view kRemoteFile = "bytebrew_remote_config.json";

  explicit SimulatedByteBrew(const SimulationSettings& settings, FrameLoop& loop);
  ~SimulatedByteBrew() override;
  SimulatedByteBrew(const SimulatedByteBrew&) = delete;
  SimulatedByteBrew& operator=(const SimulatedByteBrew&) = delete;

  void InitializeByteBrew(const std::string& appId, const std::string& sdkKey) override;
  bool IsByteBrewInitialized() const override { return initialized_; }
  void NewCustomEvent(const std::string& name) override;
  void NewCustomEvent(const std::string& name, const TextValues& values) override;
  void SetCustomUserDataAttribute(const std::string& key, const AttributeValue& value) override;
  std::string GetRemoteConfigForKey(const std::string& key,
                                    const std::string& defaultValue) const override;
  Event<>& RemoteConfigsUpdated() override { return remoteConfigsUpdated_; }

  // --- scripting and inspection ---
  // Real seconds from InitializeByteBrew to initialised; none: never. Default: settings.
  void ScriptInitialization(std::optional<double> seconds) { initSeconds_ = seconds; }
  // New remote values arrive (from the main loop's next pass), with an update event.
  void PublishRemoteValues(RemoteValues values);
  const CallJournal& Journal() const { return recorder_.Journal(); }
  const std::filesystem::path& LogPath() const { return recorder_.LogPath(); }

 private:
  CallbackScheduler scheduler_;  // first: stopped before the rest goes
  AnalyticsRecorder recorder_;
  Event<> remoteConfigsUpdated_;
  std::filesystem::path remoteFile_;  // empty without a data folder
  const double fetchSeconds_;
  std::optional<double> initSeconds_;
  bool initStarted_ = false;
  bool initialized_ = false;
  RemoteValues remoteValues_;
};

}  // namespace platform::sdk::bytebrew
