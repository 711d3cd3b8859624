#include "framework/config/qorra_config.hpp"

#include <algorithm>
#include <stdexcept>

#include "platform/core/json.hpp"

namespace framework {
namespace {

// The asset holds the sub-configurations of every library of the game; a program that links only
// some of them (a lower library's tool or test) reads those it has and leaves the others out, with
// a warning naming each, instead of failing on the whole asset.
void SkipUnknownGameConfigs(platform::Json& asset) {
  if (!asset.is_object()) return;
  auto list = asset.find("gameConfigs");
  if (list == asset.end() || !list->is_array()) return;
  for (auto entry = list->begin(); entry != list->end();) {
    const auto type = entry->is_object() ? entry->find("$type") : entry->end();
    if (entry->is_object() && type != entry->end() && type->is_string() &&
        !platform::detail::JsonTypeRegistry<IGameConfig>::Instance().FindByName(
            type->get_ref<const std::string&>())) {
      std::string warning("QorraConfig: no class '");
      platform::Console::LogWarning(warning.append(type->get_ref<const std::string&>())
                                        .append("' here; its entry is left out"));
      entry = list->erase(entry);
    } else {
      ++entry;
    }
  }
}

}  // namespace

std::shared_ptr<QorraConfig> QorraConfig::Load(const platform::storage::Resources& resources) {
  auto settings = resources.LoadSettings(ResourcePath);
  if (!settings) return nullptr;
  platform::Json json(*settings);
  SkipUnknownGameConfigs(json);
  auto config = std::make_shared<QorraConfig>();
  platform::FromJsonInto(json, *config);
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
