#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/reflect.hpp"
#include "platform/storage/resources.hpp"
#include "services/remote_config/remote_config.hpp"

namespace services {

enum class RemoteConfigProviderType : std::int32_t { FireBase = 0, ByteBrew = 1 };

// The key table asset: authored keys with their remote names and default texts. Loading fills in
// the ad keys with their defaults, keeping any entry authored for them.
class RemoteConfigSetting {
 public:
  static constexpr std::string_view FireBaseRemoteConfigSymbol = "FIREBASE_REMOTE_CONFIG";
  static constexpr std::string_view ByteBrewRemoteConfigSymbol = "BYTEBREW_REMOTE_CONFIG";
  static constexpr std::string_view ByteBrewSymbol = "BYTEBREW";
  static constexpr std::string_view ResourcePath = "GameConfigs/RemoteConfigSetting";

  // The asset read from the resources and enabled; an empty table when it is absent. Malformed
  // text throws platform::JsonError.
  static std::shared_ptr<RemoteConfigSetting> Load(const platform::storage::Resources& resources);

  // Appends each ad key that the ads list does not hold yet, with its default. Idempotent.
  void OnEnable();

  // The first entry of the key in the ads, the misc, then the game list; none, after an error on
  // the console, when no list holds it.
  const RemoteConfig* GetRemoteConfig(std::string_view key) const;
  // Appends (key, key, value) to the ads list unless it holds the key.
  bool TryAddAddsConfig(const std::string& key, const std::string& value);

  const std::vector<RemoteConfig>& AdsRemoteConfigs() const { return mAdsRemoteConfigs; }
  const std::vector<RemoteConfig>& MiscRemoteConfigs() const { return mMiscRemoteConfigs; }
  const std::vector<RemoteConfig>& GameRemoteConfigs() const { return mGameRemoteConfigs; }

  services::RemoteConfigProviderType RemoteConfigProviderType =
      services::RemoteConfigProviderType::FireBase;
  std::vector<RemoteConfig> mAdsRemoteConfigs;
  std::vector<RemoteConfig> mMiscRemoteConfigs;
  std::vector<RemoteConfig> mGameRemoteConfigs;
};
REFLECT(RemoteConfigSetting, RemoteConfigProviderType, mAdsRemoteConfigs, mMiscRemoteConfigs,
        mGameRemoteConfigs);

}  // namespace services
