/*
 * Plays Remote Config as three sets of values: the server's, the fetched and the active. After its
 * delay a fetch puts the server's values in the fetched slot, and an activation moves that slot to
 * the active map, which Keys and GetValue read. One mutex guards the values, scripts and info. It
 * is released before a promise completes, because continuations run on the completing thread and
 * may call back into this object, which would deadlock.
 */
#include "platform/sdk/firebase/simulated_remote_config.hpp"

#include "platform/sdk/json_file.hpp"

namespace platform::sdk::firebase {

SimulatedRemoteConfig::SimulatedRemoteConfig(const SimulationSettings& settings, FrameLoop& loop)
    : scheduler_(loop), fetchSeconds_(settings.remoteFetchSeconds), utcNow_(settings.utcNow) {
  // Both paths then stay empty, which later means a server with no values and no saved activation.
  if (settings.dataDir.empty()) return;
  serverFile_ = settings.dataDir / kServerFile;
  activatedFile_ = settings.dataDir / "sdk" / "firebase_activated_config.json";
  active_ = ReadRemoteValues(activatedFile_).value_or(RemoteValues{});
}

SimulatedRemoteConfig::~SimulatedRemoteConfig() { scheduler_.Stop(); }

Future<void> SimulatedRemoteConfig::FetchAsync(double cacheExpirationSeconds) {
  journal_.Record("FetchAsync", {{"cache_expiration_seconds", cacheExpirationSeconds}});
  FetchOutcome outcome;
  {
    std::lock_guard lock(mutex_);
    // Each call uses up one scripted outcome in queue order; with none left, the default outcome
    // succeeds. Taking it here ties it to this call, not to whichever answer arrives first.
    if (!fetches_.empty()) {
      outcome = fetches_.front();
      fetches_.pop_front();
    }
  }
  Promise<void> promise(scheduler_.Loop());
  if (outcome.ending == FetchOutcome::Ending::Never) return promise.GetFuture();
  scheduler_.After(outcome.latencySeconds.value_or(fetchSeconds_), [this, promise, outcome] {
    // The answer arrives on the SDK's own thread.
    scheduler_.OnWorker([this, promise, outcome]() mutable { FinishFetch(promise, outcome); });
  });
  return promise.GetFuture();
}

// Scripted values win over the file. Without a data folder the result is an empty set, which still
// counts as a successful fetch; nullopt makes the fetch fail.
std::optional<RemoteValues> SimulatedRemoteConfig::ServerValues() const {
  {
    std::lock_guard lock(mutex_);
    if (serverValues_) return serverValues_;
  }
  if (serverFile_.empty()) return RemoteValues{};
  return ReadRemoteValues(serverFile_);
}

void SimulatedRemoteConfig::FinishFetch(Promise<void>& promise, const FetchOutcome& outcome) {
  FetchOutcome result = outcome;
  std::optional<RemoteValues> values;
  // Only a successful status reads the server. A failed read overrides the script, so even an
  // outcome set to end by Cancels then faults with reason Error.
  if (result.status == LastFetchStatus::Success) {
    values = ServerValues();
    if (!values) {
      result.ending = FetchOutcome::Ending::Faults;
      result.status = LastFetchStatus::Failure;
      result.reason = FetchFailureReason::Error;
    }
  }
  {
    // Stored before the promise completes, so a continuation that calls Info() or ActivateAsync()
    // already sees this fetch.
    std::lock_guard lock(mutex_);
    info_.lastFetchStatus = result.status;
    info_.lastFetchFailureReason = result.reason;
    info_.throttledEndTime = result.throttledEndTime;
    if (values) {
      fetched_ = std::move(*values);
      // A fetch without values keeps the earlier time. The clock runs under the lock, so it must
      // not call back into this object.
      info_.fetchTime = utcNow_();
    }
  }
  switch (result.ending) {
    case FetchOutcome::Ending::Completes:
      promise.SetResult({});
      break;
    case FetchOutcome::Ending::Faults:
      promise.SetFaulted("The fetch failed");
      break;
    case FetchOutcome::Ending::Cancels:
      promise.SetCanceled();
      break;
    // FetchAsync returns before scheduling such an outcome; the case keeps the switch complete.
    case FetchOutcome::Ending::Never:
      break;
  }
}

Future<bool> SimulatedRemoteConfig::ActivateAsync() {
  journal_.Record("ActivateAsync");
  std::optional<std::string> fault;
  {
    std::lock_guard lock(mutex_);
    if (!activationFaults_.empty()) {
      fault = std::move(activationFaults_.front());
      activationFaults_.pop_front();
    }
  }
  Promise<bool> promise(scheduler_.Loop());
  scheduler_.OnWorker([this, promise, fault]() mutable { Activate(promise, fault); });
  return promise.GetFuture();
}

void SimulatedRemoteConfig::Activate(Promise<bool>& promise,
                                     const std::optional<std::string>& fault) {
  // Returns before touching the fetched values, so a later activation can still take them.
  if (fault) {
    promise.SetFaulted(*fault);
    return;
  }
  std::optional<RemoteValues> activated;
  {
    std::lock_guard lock(mutex_);
    if (fetched_) {
      active_ = std::move(*fetched_);
      // A moved-from optional still holds a value. Without the reset, the next activation would
      // replace the active values with the moved-from map and answer true.
      fetched_.reset();
      activated = active_;
    }
  }
  // Writes the copy outside the lock, so reads are not held up by the disk, and before the future
  // completes.
  if (activated && !activatedFile_.empty()) {
    WriteJsonFileAtomically(activatedFile_, nlohmann::json(*activated));
  }
  promise.SetResult(activated.has_value());
}

std::optional<std::vector<std::string>> SimulatedRemoteConfig::Keys() const {
  std::lock_guard lock(mutex_);
  if (keysAbsent_) return std::nullopt;
  std::vector<std::string> keys;
  keys.reserve(active_.size());
  for (const auto& [key, value] : active_) keys.push_back(key);
  return keys;
}

ConfigValue SimulatedRemoteConfig::GetValue(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = active_.find(key);
  // An unknown key reads the same as a key with an empty text.
  return {it == active_.end() ? std::string() : it->second};
}

ConfigInfo SimulatedRemoteConfig::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

// Also affects a fetch already waiting for its delay, as the server is read only when the answer
// arrives.
void SimulatedRemoteConfig::SetServerValues(RemoteValues values) {
  std::lock_guard lock(mutex_);
  serverValues_ = std::move(values);
}

void SimulatedRemoteConfig::QueueFetch(FetchOutcome outcome) {
  std::lock_guard lock(mutex_);
  fetches_.push_back(outcome);
}

void SimulatedRemoteConfig::FaultNextActivation(std::string message) {
  std::lock_guard lock(mutex_);
  activationFaults_.push_back(std::move(message));
}

void SimulatedRemoteConfig::SetKeysAbsent(bool absent) {
  std::lock_guard lock(mutex_);
  keysAbsent_ = absent;
}

}  // namespace platform::sdk::firebase
