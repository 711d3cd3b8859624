#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/config/i_game_config.hpp"
#include "platform/core/console.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/type_id.hpp"
#include "platform/core/type_name.hpp"
#include "platform/storage/resources.hpp"

namespace framework {

// The kit configuration asset ("GameConfigs/QorraConfig"): identification texts and the typed
// sub-configurations of other libraries, at most one per class.
class QorraConfig {
 public:
  static constexpr std::string_view ResourcePath = "GameConfigs/QorraConfig";

  // The asset read from the resources and indexed; none when it is absent. A malformed asset
  // throws platform::JsonError, two sub-configurations of one class std::invalid_argument.
  static std::shared_ptr<QorraConfig> Load(const platform::storage::Resources& resources);

  // Rebuilds the index from gameConfigs; an empty list leaves the index as it was.
  void RefreshData();

  // The sub-configuration of exactly class T; none, after an info line on the console, when the
  // asset holds none.
  template <class T>
  std::shared_ptr<T> GetGameConfig() const {
    if (auto found = Find(platform::ClassTypeIdOf<T>())) return std::static_pointer_cast<T>(found);
    platform::Console::Log(std::string("Don't find any game config with type = ") +
                           std::string(platform::TypeName<T>()));
    return nullptr;
  }

  template <class T>
  bool HasGameConfig() const {
    return HasGameConfig(platform::ClassTypeIdOf<T>());
  }
  // `type` of a class that went through platform::ClassTypeIdOf (RegisterJsonType does it).
  bool HasGameConfig(platform::TypeId type) const;

  const std::string& ConfigVersion() const { return configVersion; }
  const std::string& APIKey() const { return apiKey; }
  const std::string& GameName() const { return gameName; }
  const std::string& GameId() const { return gameId; }

  // The stored fields, as the asset names them. The key and the identifier come from the asset
  // only: no key is built into the code.
  std::string configVersion;
  std::string apiKey;
  std::string gameName;
  std::string gameId;
  std::vector<std::shared_ptr<IGameConfig>> gameConfigs;

 private:
  std::shared_ptr<IGameConfig> Find(platform::TypeId type) const;

  // One entry per class; a handful, so a lookup compares each entry's class.
  std::optional<std::vector<std::shared_ptr<IGameConfig>>> typeToGameConfig_;
};

REFLECT(QorraConfig, configVersion, apiKey, gameName, gameId, gameConfigs);

}  // namespace framework
