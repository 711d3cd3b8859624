#pragma once

#include <memory>
#include <string_view>

#include "platform/core/reflect.hpp"
#include "platform/storage/resources.hpp"
#include "services/ads/settings/ad_settings.hpp"

namespace services {

// The settings asset of the outside services ("GameConfigs/ThirdPartiesConfig").
class ThirdPartiesConfig {
 public:
  static constexpr std::string_view ResourcePath = "GameConfigs/ThirdPartiesConfig";

  // The asset read from the resources; defaults when it is absent. Malformed text throws
  // platform::JsonError.
  static std::shared_ptr<ThirdPartiesConfig> Load(const platform::storage::Resources& resources);

  const services::AdSettings& AdSettings() const { return mAdvertisingSettings; }

  services::AdSettings mAdvertisingSettings;
};
REFLECT(ThirdPartiesConfig, mAdvertisingSettings);

}  // namespace services
