/*
 * Builds the config with its defaults first, then lets the asset, if there is one, be read over
 * them from JSON.
 */
#include "services/ads/settings/third_parties_config.hpp"

#include "platform/core/json.hpp"

namespace services {

std::shared_ptr<ThirdPartiesConfig> ThirdPartiesConfig::Load(
    const platform::storage::Resources& resources) {
  auto config = std::make_shared<ThirdPartiesConfig>();
  if (auto json = resources.LoadSettings(ResourcePath)) {
    platform::FromJsonInto(platform::Json(*json), *config);
  }
  return config;
}

}  // namespace services
