/*
 * Bridges ByteBrew's remote configs to the signal bus and to typed getters. Initialize starts a
 * wait for the SDK; once it is ready a handler is added, and each update then sets the fetched
 * flag and fires the signal. The getters ask the SDK directly at each call and do not look at that
 * flag. Typed values travel as text in both directions.
 */
#include "services/remote_config/byte_brew_remote_config.hpp"

#include "platform/core/awaitables.hpp"
#include "services/remote_config/invariant_number.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"

namespace services {

ByteBrewRemoteConfig::ByteBrewRemoteConfig(
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<framework::ILogService> logService,
    std::shared_ptr<platform::sdk::bytebrew::IByteBrew> byteBrew)
    : signalBus_(std::move(signalBus)),
      logService_(std::move(logService)),
      byteBrew_(std::move(byteBrew)) {}

ByteBrewRemoteConfig::~ByteBrewRemoteConfig() {
  // Cancels a wait that may still be running, then removes the handler, which captures a bare this
  // and must not outlive the provider. updated_ is empty if ByteBrew was never initialised.
  lifetime_.Cancel();
  if (updated_) byteBrew_->RemoteConfigsUpdated().Remove(*updated_);
}

void ByteBrewRemoteConfig::Initialize() { ListenWhenInitialised(lifetime_.Token()).Forget(); }

platform::Task<> ByteBrewRemoteConfig::ListenWhenInitialised(platform::CancellationToken token) {
  // The predicate holds its own reference to the SDK instead of this, so polling it does not
  // depend on the provider.
  auto initialised = [byteBrew = byteBrew_] { return byteBrew->IsByteBrewInitialized(); };
  co_await platform::WaitUntil(initialised, platform::FramePhase::Update, token);
  co_await platform::SwitchToMainThread();
  updated_ = byteBrew_->RemoteConfigsUpdated().Add([this] { OnRemoteConfigsUpdated(); });
}

void ByteBrewRemoteConfig::OnRemoteConfigsUpdated() {
  logService_->Log("ByteBrew remote config updated");
  // Set before firing, so a listener that checks IsConfigFetchedSucceed inside its handler already
  // sees true.
  isConfigFetchedSucceed_ = true;
  signalBus_->Fire(RemoteConfigFetchedSucceededSignal(this));
}

std::string ByteBrewRemoteConfig::GetRemoteConfigStringValue(const std::string& key,
                                                             const std::string& defaultValue) {
  return byteBrew_->GetRemoteConfigForKey(key, defaultValue);
}

bool ByteBrewRemoteConfig::GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) {
  // The default goes in as text and is parsed like a real value: for a missing key, true is sent
  // as "True" and read back as true.
  const std::string text = byteBrew_->GetRemoteConfigForKey(key, defaultValue ? "True" : "False");
  return InvariantNumber::TryParseBool(text).value_or(defaultValue);
}

int ByteBrewRemoteConfig::GetRemoteConfigIntValue(const std::string& key, int defaultValue) {
  const std::string text = byteBrew_->GetRemoteConfigForKey(key, std::to_string(defaultValue));
  // A value such as "x" does not parse, so a default of 5 is returned as 5.
  return InvariantNumber::TryParseInt32(text).value_or(defaultValue);
}

float ByteBrewRemoteConfig::GetRemoteConfigFloatValue(const std::string& key, float defaultValue) {
  const std::string text =
      byteBrew_->GetRemoteConfigForKey(key, InvariantNumber::ToText(defaultValue));
  return InvariantNumber::TryParseFloat(text).value_or(defaultValue);
}

}  // namespace services
