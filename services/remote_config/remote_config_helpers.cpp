/*
 * Connects the key table to a provider: a key finds its row, the row gives the remote name and the
 * default text, and the provider is asked for that name with the parsed default. The table key
 * itself never reaches the provider.
 */
#include "services/remote_config/remote_config_helpers.hpp"

#include "platform/core/console.hpp"
#include "services/remote_config/invariant_number.hpp"

namespace services {
namespace {

// The message names the table key, not the remote name, so the faulty row can be found. T{} is 0
// for numbers and false for bool.
template <class T>
T DefaultOrReport(std::optional<T> parsed, std::string_view kind, const RemoteConfig& config) {
  if (parsed) return *parsed;
  platform::Console::LogError(std::string("Can not parse ") + std::string(kind) +
                              " value from remote config key: " + config.key);
  return T{};
}

}  // namespace

int RemoteConfigHelpers::GetIntDefaultValue(const RemoteConfig& config) {
  return DefaultOrReport(InvariantNumber::TryParseInt32(config.defaultValue.Id()), "int", config);
}

bool RemoteConfigHelpers::GetBoolDefaultValue(const RemoteConfig& config) {
  return DefaultOrReport(InvariantNumber::TryParseBool(config.defaultValue.Id()), "bool", config);
}

float RemoteConfigHelpers::GetFloatDefaultValue(const RemoteConfig& config) {
  return DefaultOrReport(InvariantNumber::TryParseFloat(config.defaultValue.Id()), "float", config);
}

// For a row with key "interstitial_ad_interval", remote name "inter_interval" and default "30",
// the provider is asked for "inter_interval" with 30. The default is parsed before the provider is
// called, so a bad default text logs an error on every read, even when a remote value exists.
int RemoteConfigHelpers::GetIntRemoteValue(IRemoteConfig& remoteConfig,
                                           const RemoteConfigSetting& setting,
                                           std::string_view key) {
  const RemoteConfig* row = setting.GetRemoteConfig(key);
  if (!row) return 0;
  return remoteConfig.GetRemoteConfigIntValue(row->mapping.Id(), GetIntDefaultValue(*row));
}

bool RemoteConfigHelpers::GetBoolRemoteValue(IRemoteConfig& remoteConfig,
                                             const RemoteConfigSetting& setting,
                                             std::string_view key) {
  const RemoteConfig* row = setting.GetRemoteConfig(key);
  // The provider is not asked when the row is missing, so an enable flag absent from the table
  // reads as off.
  if (!row) return false;
  return remoteConfig.GetRemoteConfigBoolValue(row->mapping.Id(), GetBoolDefaultValue(*row));
}

float RemoteConfigHelpers::GetFloatRemoteValue(IRemoteConfig& remoteConfig,
                                               const RemoteConfigSetting& setting,
                                               std::string_view key) {
  const RemoteConfig* row = setting.GetRemoteConfig(key);
  if (!row) return 0;
  return remoteConfig.GetRemoteConfigFloatValue(row->mapping.Id(), GetFloatDefaultValue(*row));
}

std::string RemoteConfigHelpers::GetStringRemoteValue(IRemoteConfig& remoteConfig,
                                                      const RemoteConfigSetting& setting,
                                                      std::string_view key) {
  const RemoteConfig* row = setting.GetRemoteConfig(key);
  if (!row) return "";
  // The default is already text, so it is passed on unparsed and this read cannot log a parse
  // error.
  return remoteConfig.GetRemoteConfigStringValue(row->mapping.Id(), row->defaultValue.Id());
}

}  // namespace services
