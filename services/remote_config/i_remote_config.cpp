#include "services/remote_config/i_remote_config.hpp"

#include "platform/core/awaitables.hpp"

namespace services {
namespace {

platform::Task<> SetWhenFetched(IRemoteConfig& config, std::string key,
                                std::function<void(bool)> setter, bool defaultValue,
                                platform::CancellationToken token) {
  co_await platform::WaitUntil([&config] { return config.IsConfigFetchedSucceed(); },
                               platform::FramePhase::Update, token);
  setter(config.GetRemoteConfigBoolValue(key, defaultValue));
}

}  // namespace

void IRemoteConfig::GetRemoteConfigBoolValueAsync(std::string key, std::function<void(bool)> setter,
                                                  bool defaultValue,
                                                  platform::CancellationToken token) {
  SetWhenFetched(*this, std::move(key), std::move(setter), defaultValue, std::move(token)).Forget();
}

}  // namespace services
