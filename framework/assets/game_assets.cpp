/*
 * Loads catalogue assets and scenes by key and makes sure that overlapping requests for one key
 * share a single handle. SharedLoad holds the common path: it looks in the maps, starts a load if
 * needed, and lets a completion action move the handle from the loading map to the finished one.
 * ReleaseAsset removes the key and returns the handle. Instantiating bypasses the maps and manages
 * its own handle for each copy.
 */
#include "framework/assets/game_assets.hpp"

#include <fmt/format.h>

#include <exception>
#include <stdexcept>

#include "platform/core/console.hpp"
#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"

namespace framework {
namespace {

using platform::storage::AssetCatalogue;
using platform::storage::AssetHandle;

// Holds the catalogue as a parameter, so the copy can finish after the service is gone.
platform::Task<platform::Ref<platform::GameObject>> InstantiateCopy(
    std::shared_ptr<AssetCatalogue> catalogue, std::string key, platform::Vector3 position,
    platform::Quaternion rotation, platform::Ref<platform::Transform> parent, bool hasParent,
    bool trackHandle) {
  AssetHandle loading = catalogue->LoadAsset(key);
  AssetHandle handle = co_await loading;
  platform::GameObject* copy = nullptr;
  // Covers both a failed load and a failure while copying. The parent may be destroyed during the
  // wait; hasParent keeps that case apart from a call that asked for no parent.
  try {
    if (!handle.Succeeded()) throw std::runtime_error(handle.Error());
    auto prefab = handle.Result<platform::Prefab>();
    copy =
        &platform::Instantiate(prefab->Root(), position, rotation, hasParent ? &*parent : nullptr);
  } catch (...) {
    // Without this the failed attempt would keep its hold on the asset, as no one else has the
    // handle.
    if (handle.IsValid()) catalogue->Release(handle);
    throw;
  }
  // A tracked handle stays with the catalogue under the copy's id, so it is not released here. An
  // untracked one is given back as soon as the copy exists.
  if (trackHandle) {
    catalogue->TrackInstance(GameAssets::InstanceIdOf(*copy), handle);
  } else {
    catalogue->Release(handle);
  }
  co_return platform::Ref<platform::GameObject>(*copy);
}

}  // namespace

GameAssets::GameAssets(std::shared_ptr<platform::storage::AssetCatalogue> catalogue)
    : catalogue_(std::move(catalogue)), maps_(std::make_shared<Maps>()) {
  maps_->loadingAssets.reserve(20);
  maps_->loadedAssets.reserve(100);
}

template <class Start>
AssetHandle GameAssets::SharedLoad(std::string_view key, HandleMap Maps::*done, Start&& start) {
  Maps& maps = *maps_;
  // Finished loads are looked up first, then running ones. If a key is requested twice before its
  // load ends, the second call returns here with the first handle and `start` is not called.
  if (auto it = (maps.*done).find(key); it != (maps.*done).end()) return it->second;
  if (auto it = maps.loadingAssets.find(key); it != maps.loadingAssets.end()) return it->second;
  AssetHandle handle;
  try {
    handle = start();
  } catch (const std::exception& e) {
    // A start that throws leaves no entry, so the next request tries again, unlike a load that
    // starts and then fails.
    ReportLoadFailure(key, e.what());
    return {};
  }
  // Entered before the completion action is attached, because that action moves only a handle it
  // finds in this map.
  maps.loadingAssets.emplace(std::string(key), handle);
  // The action owns a copy of the key, since the caller's view may be gone by then, and holds the
  // maps weakly so that a pending load does not keep them alive.
  handle.Completed(
      [weak = std::weak_ptr(maps_), done, key = std::string(key)](const AssetHandle& completed) {
        auto maps = weak.lock();
        if (!maps) return;
        // Only the load still in flight for its key: a released one must not come back.
        auto it = maps->loadingAssets.find(key);
        // If a key was released and requested again, the map may hold a newer handle; the
        // comparison stops the old load from moving it.
        if (it == maps->loadingAssets.end() || !(it->second == completed)) return;
        ((*maps).*done).insert_or_assign(it->first, completed);
        // Erased last, because the insertion above still reads the key from this entry.
        maps->loadingAssets.erase(it);
      });
  return handle;
}

AssetHandle GameAssets::LoadSceneAsync(std::string_view key,
                                       platform::storage::LoadSceneMode loadMode,
                                       bool activeOnLoad) {
  // Capturing by reference is enough, as SharedLoad calls the function before it returns.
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
      // The entry is removed before the catalogue is called, so the key is free for a new load
      // even if Release throws.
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

platform::Task<platform::Ref<platform::GameObject>> GameAssets::InstantiateAsync(
    std::string_view key, platform::Vector3 position, platform::Quaternion rotation,
    platform::Transform* parent, bool trackHandle) {
  // The coroutine can outlive this call, so it gets its own string and a Ref in place of the
  // caller's view and raw pointer.
  return InstantiateCopy(catalogue_, std::string(key), position, rotation,
                         platform::Ref<platform::Transform>(parent), parent != nullptr,
                         trackHandle);
}

platform::storage::AssetCatalogue::InstanceId GameAssets::InstanceIdOf(
    const platform::GameObject& copy) {
  // The id is the object's address, so it identifies a copy only while that object exists.
  return reinterpret_cast<std::uintptr_t>(&copy);
}

}  // namespace framework
