/*
 * Answers remote config lookups from a map of texts that the test fills, with a flag standing for
 * the fetch result. The bool, int and float getters give the default while the flag is off or the
 * key is absent, and otherwise parse the text.
 */
#pragma once

#include <map>
#include <string>

#include "services/remote_config/i_remote_config.hpp"
#include "services/remote_config/invariant_number.hpp"

namespace services::testing {

// Remote values by key as texts, parsed like the Firebase provider parses them, for tests.
class FakeRemoteConfig final : public IRemoteConfig {
 public:
  bool IsConfigFetchedSucceed() const override { return fetched; }
  std::string GetRemoteConfigStringValue(const std::string& key,
                                         const std::string& defaultValue) override {
    auto found = values.find(key);
    // Depends on the map alone, so a stored text is returned even when `fetched` is false.
    return found == values.end() ? defaultValue : found->second;
  }
  bool GetRemoteConfigBoolValue(const std::string& key, bool defaultValue) override {
    auto found = values.find(key);
    if (!fetched || found == values.end()) return defaultValue;
    // Text that does not parse gives false even if the default is true, whereas the int and float
    // getters fall back to their default.
    return InvariantNumber::TryParseBool(found->second).value_or(false);
  }
  int GetRemoteConfigIntValue(const std::string& key, int defaultValue) override {
    auto found = values.find(key);
    if (!fetched || found == values.end()) return defaultValue;
    return InvariantNumber::TryParseInt32(found->second).value_or(defaultValue);
  }
  float GetRemoteConfigFloatValue(const std::string& key, float defaultValue) override {
    auto found = values.find(key);
    if (!fetched || found == values.end()) return defaultValue;
    return InvariantNumber::TryParseFloat(found->second).value_or(defaultValue);
  }

  bool fetched = true;
  std::map<std::string, std::string> values;
};

}  // namespace services::testing
