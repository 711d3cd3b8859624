#pragma once

#include <string>
#include <string_view>

#include "services/remote_config/i_remote_config.hpp"
#include "services/remote_config/remote_config.hpp"
#include "services/remote_config/remote_config_setting.hpp"

namespace services {

// Reads a key of the key table through IRemoteConfig: by the row's remote name, with the row's
// default parsed from its text. A key missing from the table (already reported by the table)
// reads as the type's default.
class RemoteConfigHelpers {
 public:
  RemoteConfigHelpers() = delete;

  static int GetIntRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                               std::string_view key);
  static bool GetBoolRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                 std::string_view key);
  static float GetFloatRemoteValue(IRemoteConfig& remoteConfig, const RemoteConfigSetting& setting,
                                   std::string_view key);
  static std::string GetStringRemoteValue(IRemoteConfig& remoteConfig,
                                          const RemoteConfigSetting& setting, std::string_view key);

  // The row's default text parsed in the invariant culture; 0 or false, after an error on the
  // console, when it does not parse.
  static int GetIntDefaultValue(const RemoteConfig& config);
  static bool GetBoolDefaultValue(const RemoteConfig& config);
  static float GetFloatDefaultValue(const RemoteConfig& config);
};

}  // namespace services
