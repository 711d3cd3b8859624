#include "framework/config/qorra_config.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/core/json.hpp"

namespace framework {

std::shared_ptr<QorraConfig> QorraConfig::Load(const platform::storage::Resources& resources) {
  auto settings = resources.LoadSettings(ResourcePath);
  if (!settings) return nullptr;
  auto config = std::make_shared<QorraConfig>();
  platform::FromJsonInto(platform::Json(*settings), *config);
  config->RefreshData();
  return config;
}

void QorraConfig::RefreshData() {
  if (gameConfigs.empty()) return;
  std::vector<std::shared_ptr<IGameConfig>> index;
  for (const auto& config : gameConfigs) {
    if (!config) throw std::invalid_argument("QorraConfig: an empty entry in gameConfigs");
    const auto sameClass = [&](const auto& known) { return typeid(*known) == typeid(*config); };
    if (std::any_of(index.begin(), index.end(), sameClass)) {
      throw std::invalid_argument(
          "An item with the same key has already been added (two game configs of one class)");
    }
    index.push_back(config);
  }
  typeToGameConfig_ = std::move(index);
}

bool QorraConfig::HasGameConfig(platform::TypeId type) const { return Find(type) != nullptr; }

std::shared_ptr<IGameConfig> QorraConfig::Find(platform::TypeId type) const {
  if (!typeToGameConfig_ || !type) return nullptr;
  for (const auto& config : *typeToGameConfig_) {
    if (platform::DynamicTypeIdOf(*config) == type) return config;
  }
  return nullptr;
}

}  // namespace framework
