#include "framework/assets/game_assets.hpp"

#include <fmt/format.h>

#include <exception>

#include "platform/core/console.hpp"

namespace framework {

using platform::storage::AssetHandle;

GameAssets::GameAssets(std::shared_ptr<platform::storage::AssetCatalogue> catalogue)
    : catalogue_(std::move(catalogue)), maps_(std::make_shared<Maps>()) {
  maps_->loadingAssets.reserve(20);
  maps_->loadedAssets.reserve(100);
}

template <class Start>
AssetHandle GameAssets::SharedLoad(std::string_view key, HandleMap Maps::*done, Start&& start) {
  Maps& maps = *maps_;
  if (auto it = (maps.*done).find(key); it != (maps.*done).end()) return it->second;
  if (auto it = maps.loadingAssets.find(key); it != maps.loadingAssets.end()) return it->second;
  AssetHandle handle;
  try {
    handle = start();
  } catch (const std::exception& e) {
    ReportLoadFailure(key, e.what());
    return {};
  }
  maps.loadingAssets.emplace(std::string(key), handle);
  handle.Completed(
      [weak = std::weak_ptr(maps_), done, key = std::string(key)](const AssetHandle& completed) {
        auto maps = weak.lock();
        if (!maps) return;
        // Only the load still in flight for its key: a released one must not come back.
        auto it = maps->loadingAssets.find(key);
        if (it == maps->loadingAssets.end() || !(it->second == completed)) return;
        ((*maps).*done).insert_or_assign(it->first, completed);
        maps->loadingAssets.erase(it);
      });
  return handle;
}

AssetHandle GameAssets::LoadSceneAsync(std::string_view key,
                                       platform::storage::LoadSceneMode loadMode,
                                       bool activeOnLoad) {
  return SharedLoad(key, &Maps::loadedScenes, [&] {
    return catalogue_->LoadScene(key, loadMode, activeOnLoad, /*priority=*/100);
  });
}

AssetHandle GameAssets::LoadAssetAsync(std::string_view key, bool /*isAutoUnload*/,
                                       std::string_view /*targetScene*/) {
  return SharedLoad(key, &Maps::loadedAssets, [&] { return catalogue_->LoadAsset(key); });
}

void GameAssets::ReleaseAsset(std::string_view key) {
  AssetHandle handle;
  bool found = false;
  for (HandleMap* map : {&maps_->loadingAssets, &maps_->loadedAssets, &maps_->loadedScenes}) {
    if (auto it = map->find(key); it != map->end()) {
      handle = std::move(it->second);
      map->erase(it);
      found = true;
      break;
    }
  }
  if (!found) {
    platform::Console::LogWarning(
        fmt::format("[GameAssets] Cannot {} RuntimeKey '{}': It is not loading or loaded.",
                    "ReleaseAsset", key));
    return;
  }
  try {
    catalogue_->Release(handle);
  } catch (const std::exception&) {
    platform::Console::LogError(fmt::format("[GameAssets] Unable to Release {}", key));
  }
}

}  // namespace framework
