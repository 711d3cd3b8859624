#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/assets/i_game_assets.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/asset_catalogue.hpp"
#include "platform/storage/string_map.hpp"

namespace framework {

// IGameAssets over the keyed asset catalogue. A key is Absent, then Loading (in loadingAssets)
// from the first request, then Loaded (in loadedAssets or loadedScenes, succeeded or failed)
// until ReleaseAsset makes it Absent again: requests meanwhile share the one handle and start
// nothing. A failed load stays cached until released. Diagnostics go straight to the console.
class GameAssets : public IGameAssets {
 public:
  using Dependencies = platform::di::Deps<platform::storage::AssetCatalogue>;
  using Interfaces = platform::di::Types<IGameAssets>;

  explicit GameAssets(std::shared_ptr<platform::storage::AssetCatalogue> catalogue);
  GameAssets(const GameAssets&) = delete;
  GameAssets& operator=(const GameAssets&) = delete;

  // A scene key returns the handle of its first load until the key is released.
  platform::storage::AssetHandle LoadSceneAsync(
      std::string_view key,
      platform::storage::LoadSceneMode loadMode = platform::storage::LoadSceneMode::Single,
      bool activeOnLoad = true) override;
  platform::storage::AssetHandle LoadAssetAsync(std::string_view key, bool isAutoUnload,
                                                std::string_view targetScene) override;
  using IGameAssets::LoadAssetAsync;
  // Gives the held handle back to the catalogue. A key released while it loads is forgotten:
  // that load's completion does not bring it back.
  void ReleaseAsset(std::string_view key) override;
  // The key's asset is a platform::Prefab; the maps are not used.
  platform::Task<platform::Ref<platform::GameObject>> InstantiateAsync(
      std::string_view key, platform::Vector3 position, platform::Quaternion rotation,
      platform::Transform* parent = nullptr, bool trackHandle = true) override;

  // The catalogue's instance id of a copy made by InstantiateAsync.
  static platform::storage::AssetCatalogue::InstanceId InstanceIdOf(
      const platform::GameObject& copy);

 private:
  using HandleMap = platform::storage::StringMap<platform::storage::AssetHandle>;
  struct Maps {
    HandleMap loadingAssets;
    HandleMap loadedAssets;
    HandleMap loadedScenes;
  };

  template <class Start>
  platform::storage::AssetHandle SharedLoad(std::string_view key, HandleMap Maps::*done,
                                            Start&& start);

  std::shared_ptr<platform::storage::AssetCatalogue> catalogue_;
  // Shared with the completion actions, which may outlive the service.
  std::shared_ptr<Maps> maps_;
};

}  // namespace framework
