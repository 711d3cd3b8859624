/*
 * A remote config with no source behind it: it reports itself as fetched from the start, so code
 * that waits for that flag goes on at once, and the bool and number getters hand back the caller's
 * default.
 */
#pragma once

#include "services/remote_config/i_remote_config.hpp"

namespace services {

// Answers with the defaults (text with the empty string). Not registered.
class DummyRemoteConfig final : public IRemoteConfig {
 public:
  bool IsConfigFetchedSucceed() const override { return true; }
  std::string GetRemoteConfigStringValue(const std::string&, const std::string&) override {
    return "";
  }
  bool GetRemoteConfigBoolValue(const std::string&, bool defaultValue) override {
    return defaultValue;
  }
  int GetRemoteConfigIntValue(const std::string&, int defaultValue) override {
    return defaultValue;
  }
  float GetRemoteConfigFloatValue(const std::string&, float defaultValue) override {
    return defaultValue;
  }
};

}  // namespace services
