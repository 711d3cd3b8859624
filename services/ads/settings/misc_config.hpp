/*
 * Keeps a flag that turns true at the first fetch signal and is not set back. Only signals fired
 * between Initialize and Dispose count, so a fetch that finished earlier goes unnoticed until
 * another one is signalled.
 */
#pragma once

#include <memory>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"
#include "services/remote_config/i_remote_config.hpp"
#include "services/remote_config/remote_config_fetched_succeeded_signal.hpp"
#include "services/remote_config/remote_config_setting.hpp"

namespace services {

// Notes that remote values arrived at least once.
class MiscConfig final : public framework::IInitializable, public platform::IDisposable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, IRemoteConfig, RemoteConfigSetting>;
  using Interfaces = platform::di::Types<framework::IInitializable, platform::IDisposable>;

  // The remote config and the table are taken to match Dependencies and are not stored.
  MiscConfig(std::shared_ptr<framework::SignalBus> signalBus, std::shared_ptr<IRemoteConfig>,
             std::shared_ptr<RemoteConfigSetting>)
      : signalBus_(std::move(signalBus)) {}

  void Initialize() override;
  void Dispose() override;
  void InitDefaultValue() {}
  bool IsFetchSucceeded() const { return isFetchSucceeded_; }

 private:
  // Repeated signals set the same value again and change nothing.
  void OnFetchRemoteConfig(const RemoteConfigFetchedSucceededSignal&) { isFetchSucceeded_ = true; }

  std::shared_ptr<framework::SignalBus> signalBus_;
  bool isFetchSucceeded_ = false;
};

}  // namespace services
