#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/core/cancellation.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/sdk/bytebrew/bytebrew_sdk.hpp"
#include "services/remote_config/i_remote_config.hpp"

namespace services {

// ByteBrew's remote configs: announces every update with RemoteConfigFetchedSucceededSignal, on
// which listeners re-read their values through the Firebase provider.
class ByteBrewRemoteConfig final : public IInGameRemoteConfig, public framework::IInitializable {
 public:
  using Dependencies = platform::di::Deps<framework::SignalBus, framework::ILogService,
                                          platform::sdk::bytebrew::IByteBrew>;
  using Interfaces = platform::di::Types<framework::IInitializable, IInGameRemoteConfig>;

  ByteBrewRemoteConfig(std::shared_ptr<framework::SignalBus> signalBus,
                       std::shared_ptr<framework::ILogService> logService,
                       std::shared_ptr<platform::sdk::bytebrew::IByteBrew> byteBrew);
  ~ByteBrewRemoteConfig() override;

  // Waits for ByteBrew to be initialised, then listens for its updates.
  void Initialize() override;

  bool IsConfigFetchedSucceed() const override { return isConfigFetchedSucceed_; }
  std::string GetRemoteConfigStringValue(const std::string& key,
                                         const std::string& defaultValue) override;
  // The default when the answer does not read as the asked type.
  bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) override;
  int GetRemoteConfigIntValue(const std::string& key, int defaultValue) override;
  float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) override;

 private:
  platform::Task<> ListenWhenInitialised(platform::CancellationToken token);
  void OnRemoteConfigsUpdated();

  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<platform::sdk::bytebrew::IByteBrew> byteBrew_;
  platform::CancellationTokenSource lifetime_;
  std::optional<platform::sdk::EventToken> updated_;
  bool isConfigFetchedSucceed_ = false;
};

}  // namespace services
