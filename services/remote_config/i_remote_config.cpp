/*
 * Turns a provider's fetched flag into a one-time callback: a detached coroutine waits for the
 * flag, then makes the ordinary bool read.
 */
#include "services/remote_config/i_remote_config.hpp"

#include "platform/core/awaitables.hpp"

namespace services {
namespace {

// Key, setter and token are taken by value so that the coroutine owns them after the caller
// returns. `config` stays a reference, so the provider must outlive the wait.
platform::Task<> SetWhenFetched(IRemoteConfig& config, std::string key,
                                std::function<void(bool)> setter, bool defaultValue,
                                platform::CancellationToken token) {
  // Named: g++ 12 destroys temporaries of a co_await expression twice.
  auto fetched = platform::WaitUntil([&config] { return config.IsConfigFetchedSucceed(); },
                                     platform::FramePhase::Update, token);
  co_await fetched;
  setter(config.GetRemoteConfigBoolValue(key, defaultValue));
}

}  // namespace

void IRemoteConfig::GetRemoteConfigBoolValueAsync(std::string key, std::function<void(bool)> setter,
                                                  bool defaultValue,
                                                  platform::CancellationToken token) {
  SetWhenFetched(*this, std::move(key), std::move(setter), defaultValue, std::move(token)).Forget();
}

}  // namespace services
