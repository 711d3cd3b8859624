#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/sdk/firebase/future.hpp"

namespace platform::sdk::firebase {

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
  std::chrono::system_clock::time_point throttledEndTime{};
  std::chrono::system_clock::time_point fetchTime{};  // of the last successful fetch
};

struct ConfigValue {
  std::string stringValue;  // empty for a key without a value
};

// Firebase Remote Config's default instance as the remote-config service uses it: fetch the
// server's values, activate them, read them as text. Activated values are kept across runs, so
// they can be read before this run's fetch. Any thread may call.
class IFirebaseRemoteConfig {
 public:
  virtual ~IFirebaseRemoteConfig() = default;

  virtual Future<void> FetchAsync(double cacheExpirationSeconds) = 0;
  // True when fetched values were activated, false when there was nothing new.
  virtual Future<bool> ActivateAsync() = 0;
  // The keys of the active values; none when the key collection is absent.
  virtual std::optional<std::vector<std::string>> Keys() const = 0;
  virtual ConfigValue GetValue(const std::string& key) const = 0;
  virtual ConfigInfo Info() const = 0;
};

}  // namespace platform::sdk::firebase
