#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/call_journal.hpp"
#include "platform/sdk/callback_scheduler.hpp"
#include "platform/sdk/firebase/fetch_outcome.hpp"
#include "platform/sdk/firebase/remote_config.hpp"
#include "platform/sdk/remote_values.hpp"
#include "platform/sdk/simulation_settings.hpp"

namespace platform::sdk::firebase {

// Remote Config on this machine. The server is the data folder's "firebase_remote_config.json"
// (see ReadRemoteValues), read at each fetch; a file that cannot be read fails the fetch.
// Activated values are written to "sdk/firebase_activated_config.json" below the data folder
// and read back at construction: the values an earlier run kept. Fetches answer after the
// settings' time (FetchOutcome says otherwise); futures complete on a worker thread.
class SimulatedRemoteConfig final : public IFirebaseRemoteConfig {
 public:
  static constexpr std::string_view kServerFile = "firebase_remote_config.json";

  explicit SimulatedRemoteConfig(const SimulationSettings& settings, FrameLoop& loop);
  ~SimulatedRemoteConfig() override;
  SimulatedRemoteConfig(const SimulatedRemoteConfig&) = delete;
  SimulatedRemoteConfig& operator=(const SimulatedRemoteConfig&) = delete;

  Future<void> FetchAsync(double cacheExpirationSeconds) override;
  Future<bool> ActivateAsync() override;
  std::optional<std::vector<std::string>> Keys() const override;
  ConfigValue GetValue(const std::string& key) const override;
  ConfigInfo Info() const override;

  // --- scripting and inspection ---
  // The server's values, in place of the data folder's file.
  void SetServerValues(RemoteValues values);
  // The outcome of the next fetch; later fetches succeed.
  void QueueFetch(FetchOutcome outcome);
  // The next activation faults with this message and activates nothing.
  void FaultNextActivation(std::string message);
  void SetKeysAbsent(bool absent);
  const CallJournal& Journal() const { return journal_; }

 private:
  std::optional<RemoteValues> ServerValues() const;
  void FinishFetch(Promise<void>& promise, const FetchOutcome& outcome);
  void Activate(Promise<bool>& promise, const std::optional<std::string>& fault);

  CallbackScheduler scheduler_;  // first: stopped before the rest goes
  CallJournal journal_;
  std::filesystem::path serverFile_;     // empty without a data folder
  std::filesystem::path activatedFile_;  // likewise
  const double fetchSeconds_;
  const std::function<std::chrono::system_clock::time_point()> utcNow_;
  mutable std::mutex mutex_;
  std::optional<RemoteValues> serverValues_;
  std::deque<FetchOutcome> fetches_;
  std::deque<std::string> activationFaults_;
  bool keysAbsent_ = false;
  ConfigInfo info_;
  std::optional<RemoteValues> fetched_;  // fetched and not yet activated
  RemoteValues active_;
};

}  // namespace platform::sdk::firebase
