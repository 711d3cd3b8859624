/*
 * Fetches Firebase's remote values once per Initialize and serves them through typed getters. The
 * steps form a chain of continuations: dependency check, fetch, activation, then the fetched flag
 * and the signal. A step that fails logs its outcome or simply ends the chain, with no retry, and
 * the flag stays as it was. The bool and number getters return their defaults until the flag is
 * set. The provider must be owned by a shared_ptr, because each continuation reaches it through
 * weak_from_this().
 */
#include "services/remote_config/firebase_remote_config_mobile.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "platform/core/date_time.hpp"
#include "services/remote_config/invariant_number.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"

namespace services {
namespace {

using namespace platform::sdk::firebase;

// Only for the log. The switch has no default label, so a compiler can warn when a status is
// added; a value outside the enumerators gives "Unknown".
std::string_view NameOf(LastFetchStatus status) {
  switch (status) {
    case LastFetchStatus::Success:
      return "Success";
    case LastFetchStatus::Failure:
      return "Failure";
    case LastFetchStatus::Pending:
      return "Pending";
  }
  return "Unknown";
}

// The invariant general date and time form of a wall-clock instant (UTC).
std::string DateText(std::chrono::system_clock::time_point when) {
  // Converts to ticks of 100 ns, the unit AddTicks is given here: one second after the epoch is
  // 10,000,000 ticks and prints as 01/01/1970 00:00:01.
  const auto ticks =
      std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(
          when.time_since_epoch())
          .count();
  return platform::DateTime::UnixEpoch().AddTicks(ticks).ToString("MM/dd/yyyy HH:mm:ss");
}

}  // namespace

FirebaseRemoteConfigMobile::FirebaseRemoteConfigMobile(
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<IFirebaseApp> firebaseApp,
    std::shared_ptr<IFirebaseRemoteConfig> config)
    : logService_(std::move(logService)),
      signalBus_(std::move(signalBus)),
      firebaseApp_(std::move(firebaseApp)),
      config_(std::move(config)) {}

void FirebaseRemoteConfigMobile::Initialize() {
  logService_->Log("vantorlog: FirebaseRemoteConfig InitFirebase");
  // The continuations hold the provider weakly: an answer after the end of the run is dropped.
  firebaseApp_->CheckAndFixDependenciesAsync().ContinueWith(
      [weak = weak_from_this()](const Future<DependencyStatus>& check) {
        if (auto self = weak.lock()) self->OnDependencies(check);
      });
}

// On the SDK's worker thread: it only logs and starts the fetch.
void FirebaseRemoteConfigMobile::OnDependencies(const Future<DependencyStatus>& check) {
  // Has to come before Result() is read below, since a faulted or cancelled check has no status to
  // give.
  if (check.IsFaulted() || check.IsCanceled()) {
    logService_->Log("Could not resolve all Firebase dependencies: " + check.ErrorMessage(),
                     framework::LogLevel::ERROR);
    return;
  }
  const DependencyStatus status = check.Result();
  logService_->Log(fmt::format("vantorlog: FirebaseRemoteConfig CheckAndFixDependenciesAsync {0}",
                               ToString(status)));
  // Any status but Available ends the chain here, so no fetch is started and the getters stay on
  // their defaults.
  if (status != DependencyStatus::Available) {
    logService_->Log(
        fmt::format("Could not resolve all Firebase dependencies: {0}", ToString(status)),
        framework::LogLevel::ERROR);
    return;
  }
  // A cache expiration of 0 makes Firebase treat stored values as stale and ask the server. The
  // continuation moves to the main thread, so OnFetched and what follows from it run there.
  config_->FetchAsync(0).ContinueWithOnMainThread(
      [weak = weak_from_this()](const Future<void>& fetch) {
        if (auto self = weak.lock()) self->OnFetched(fetch);
      });
}

// Logs how the future ended, but decides by the SDK's own record of the last fetch. Only Success
// leads on to activation; Pending and the known failure reasons return and leave the flag
// untouched.
void FirebaseRemoteConfigMobile::OnFetched(const Future<void>& fetch) {
  // Cancelled and faulted are tested first because a future that ended that way can also count as
  // completed.
  if (fetch.IsCanceled()) {
    logService_->Log("vantorlog: FirebaseRemoteConfig Fetch canceled.");
  } else if (fetch.IsFaulted()) {
    logService_->Log("vantorlog: FirebaseRemoteConfig Fetch encountered an error.");
  } else if (fetch.IsCompleted()) {
    logService_->Log("vantorlog: FirebaseRemoteConfig Fetch completed successfully!");
  }
  const ConfigInfo info = config_->Info();
  logService_->Log(fmt::format("vantorlog: FirebaseRemoteConfig FetchComplete {0}",
                               NameOf(info.lastFetchStatus)));
  switch (info.lastFetchStatus) {
    case LastFetchStatus::Success:
      // The activation's own result is not examined.
      config_->ActivateAsync().ContinueWithOnMainThread(
          [weak = weak_from_this()](const Future<bool>&) {
            if (auto self = weak.lock()) self->OnActivated();
          });
      return;
    case LastFetchStatus::Pending:
      logService_->Log("vantorlog: FirebaseRemoteConfig Latest Fetch call still pending.");
      return;
    case LastFetchStatus::Failure:
      // Each known reason returns. An unknown one leaves this switch and then the outer one, and
      // reaches the throw below, as an unknown status does.
      switch (info.lastFetchFailureReason) {
        case FetchFailureReason::Throttled:
          logService_->Log("vantorlog: FirebaseRemoteConfig Fetch throttled until " +
                           DateText(info.throttledEndTime));
          return;
        case FetchFailureReason::Error:
          logService_->Log("vantorlog: FirebaseRemoteConfig Fetch failed for unknown reason");
          return;
        case FetchFailureReason::Invalid:
          return;
      }
  }
  throw std::out_of_range("The fetch status or failure reason is not one of the known ones");
}

void FirebaseRemoteConfigMobile::OnActivated() {
  logService_->Log(fmt::format(
      "vantorlog: FirebaseRemoteConfig Remote data loaded and ready (last fetch time {0}).",
      DateText(config_->Info().fetchTime)));
  // The flag goes up before the signal, because listeners may read values inside their handlers
  // and the bool and number getters would still answer with defaults.
  isConfigFetchedSucceed_ = true;
  signalBus_->Fire(RemoteConfigFetchedSucceededSignal(this));
}

// Looks the key up in the SDK's key list first, so that a missing key gives nullopt and is not
// confused with a value that happens to be empty. No key list at all also counts as missing. The
// search is linear and runs on each read.
std::optional<std::string> FirebaseRemoteConfigMobile::Present(const std::string& key) const {
  const auto keys = config_->Keys();
  if (!keys || std::find(keys->begin(), keys->end(), key) == keys->end()) return std::nullopt;
  return config_->GetValue(key).stringValue;
}

std::string FirebaseRemoteConfigMobile::GetRemoteConfigStringValue(
    const std::string& key, const std::string& defaultValue) {
  // Unlike the other getters this one does not check the flag, so it returns any value the SDK
  // already lists, even before this run's fetch is activated.
  return Present(key).value_or(defaultValue);
}

bool FirebaseRemoteConfigMobile::GetRemoteConfigBoolValue(const std::string& key,
                                                          bool defaultValue) {
  if (!isConfigFetchedSucceed_) return defaultValue;
  const auto text = Present(key);
  if (!text) return defaultValue;
  // Text that is present but does not parse as a bool gives false, even when the default is true;
  // the default covers only a missing key or values not yet fetched.
  return InvariantNumber::TryParseBool(*text).value_or(false);
}

int FirebaseRemoteConfigMobile::GetRemoteConfigIntValue(const std::string& key, int defaultValue) {
  if (!isConfigFetchedSucceed_) return defaultValue;
  const auto text = Present(key);
  if (!text) return defaultValue;
  // Here unreadable text falls back to the default, as in the float getter: with "x" stored and a
  // default of 5, the answer is 5.
  return InvariantNumber::TryParseInt32(*text).value_or(defaultValue);
}

float FirebaseRemoteConfigMobile::GetRemoteConfigFloatValue(const std::string& key,
                                                            float defaultValue) {
  // Three cases lead to the default: nothing activated yet, the key not listed, or text that is
  // not a number.
  if (!isConfigFetchedSucceed_) return defaultValue;
  const auto text = Present(key);
  if (!text) return defaultValue;
  return InvariantNumber::TryParseFloat(*text).value_or(defaultValue);
}

}  // namespace services
