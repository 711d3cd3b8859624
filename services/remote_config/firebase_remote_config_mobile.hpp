#pragma once

#include <memory>
#include <string>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/log_service.hpp"
#include "framework/signals/signal_bus.hpp"
#include "platform/di/deps.hpp"
#include "platform/sdk/firebase/firebase_app.hpp"
#include "platform/sdk/firebase/remote_config.hpp"
#include "services/remote_config/i_remote_config.hpp"

namespace services {

// The remote configuration the system reads, over Firebase Remote Config: one dependency check
// and one fetch per run, then activation and RemoteConfigFetchedSucceededSignal. Until then, and
// for the whole run when the fetch fails, typed values answer their defaults.
class FirebaseRemoteConfigMobile final
    : public IRemoteConfig,
      public framework::IInitializable,
      public std::enable_shared_from_this<FirebaseRemoteConfigMobile> {
 public:
  using Dependencies = platform::di::Deps<framework::ILogService, framework::SignalBus,
                                          platform::sdk::firebase::IFirebaseApp,
                                          platform::sdk::firebase::IFirebaseRemoteConfig>;
  using Interfaces = platform::di::Types<IRemoteConfig, framework::IInitializable>;

  FirebaseRemoteConfigMobile(
      std::shared_ptr<framework::ILogService> logService,
      std::shared_ptr<framework::SignalBus> signalBus,
      std::shared_ptr<platform::sdk::firebase::IFirebaseApp> firebaseApp,
      std::shared_ptr<platform::sdk::firebase::IFirebaseRemoteConfig> config);

  void Initialize() override;

  bool IsConfigFetchedSucceed() const override { return isConfigFetchedSucceed_; }
  // The value the SDK holds, even from an earlier run's activation, else the default.
  std::string GetRemoteConfigStringValue(const std::string& key,
                                         const std::string& defaultValue) override;
  // Once fetched: false for a text that does not read as a flag.
  bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) override;
  // Once fetched: the default for a text that does not read as a number.
  int GetRemoteConfigIntValue(const std::string& key, int defaultValue) override;
  float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) override;

 private:
  void OnDependencies(
      const platform::sdk::firebase::Future<platform::sdk::firebase::DependencyStatus>& check);
  void OnFetched(const platform::sdk::firebase::Future<void>& fetch);
  void OnActivated();
  std::optional<std::string> Present(const std::string& key) const;

  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<platform::sdk::firebase::IFirebaseApp> firebaseApp_;
  std::shared_ptr<platform::sdk::firebase::IFirebaseRemoteConfig> config_;
  bool isConfigFetchedSucceed_ = false;
};

}  // namespace services
