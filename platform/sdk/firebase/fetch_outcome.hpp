#pragma once

#include <chrono>
#include <optional>

#include "platform/sdk/firebase/remote_config.hpp"

namespace platform::sdk::firebase {

// How one simulated fetch goes: how its future ends and, separately, the fetch status the
// config info reports afterwards. A successful status takes the server's values.
struct FetchOutcome {
  enum class Ending { Completes, Faults, Cancels, Never };

  Ending ending = Ending::Completes;
  LastFetchStatus status = LastFetchStatus::Success;
  FetchFailureReason reason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point throttledEndTime{};
  std::optional<double> latencySeconds;  // real time until the answer; none: the settings'

  static FetchOutcome Success() { return {}; }
  // A failed fetch: its future faults.
  static FetchOutcome Failure(FetchFailureReason reason) {
    FetchOutcome outcome;
    outcome.ending = Ending::Faults;
    outcome.status = LastFetchStatus::Failure;
    outcome.reason = reason;
    return outcome;
  }
  static FetchOutcome Throttled(std::chrono::system_clock::time_point until) {
    FetchOutcome outcome = Failure(FetchFailureReason::Throttled);
    outcome.throttledEndTime = until;
    return outcome;
  }
  static FetchOutcome StillPending() {
    FetchOutcome outcome;
    outcome.status = LastFetchStatus::Pending;
    return outcome;
  }
  // The fetch never answers (no network).
  static FetchOutcome Never() {
    FetchOutcome outcome;
    outcome.ending = Ending::Never;
    return outcome;
  }

  FetchOutcome& EndsBy(Ending how) {
    ending = how;
    return *this;
  }
  FetchOutcome& After(double seconds) {
    latencySeconds = seconds;
    return *this;
  }
};

}  // namespace platform::sdk::firebase
