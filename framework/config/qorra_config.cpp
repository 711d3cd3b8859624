#include "framework/config/qorra_config.hpp"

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
  std::unordered_map<std::type_index, std::shared_ptr<IGameConfig>> index;
  for (const auto& config : gameConfigs) {
    if (!config) throw std::invalid_argument("QorraConfig: an empty entry in gameConfigs");
    if (!index.emplace(typeid(*config), config).second) {
      throw std::invalid_argument(
          "An item with the same key has already been added (two game configs of one class)");
    }
  }
  typeToGameConfig_ = std::move(index);
}

bool QorraConfig::HasGameConfig(std::type_index type) const {
  return typeToGameConfig_ && typeToGameConfig_->contains(type);
}

}  // namespace framework
