#pragma once

#include <string>

#include "platform/core/reflect.hpp"
#include "services/ads/settings/cross_platform_id.hpp"

namespace services {

// One row of the key table: the key the system asks for, its name on the remote side and its
// default as text.
struct RemoteConfig {
  RemoteConfig() = default;
  // The same text for both platforms.
  RemoteConfig(std::string key, const std::string& mappingText, const std::string& defaultText)
      : key(std::move(key)),
        mapping(mappingText, mappingText),
        defaultValue(defaultText, defaultText) {}

  std::string key;
  AdId mapping;
  AdId defaultValue;
};
REFLECT(RemoteConfig, key, mapping, defaultValue);

}  // namespace services
