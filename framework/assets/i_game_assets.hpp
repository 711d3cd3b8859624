#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/core/task.hpp"
#include "platform/core/type_name.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"
#include "platform/storage/asset_handle.hpp"
#include "platform/storage/scene_instance.hpp"

namespace framework {

// The one way to the keyed asset catalogue: one key is loaded once and shared by every caller
// until somebody releases it. Release is always explicit (`isAutoUnload` and `targetScene` are
// accepted and change nothing). Main thread only.
class IGameAssets {
 public:
  virtual ~IGameAssets() = default;

  // With `activeOnLoad` false the scene loads but waits for its SceneInstance to be activated.
  virtual platform::storage::AssetHandle LoadSceneAsync(
      std::string_view key,
      platform::storage::LoadSceneMode loadMode = platform::storage::LoadSceneMode::Single,
      bool activeOnLoad = true) = 0;

  // One LoadAssetAsync<T> per key, in order; the caller awaits the handles as it needs. An empty
  // key list throws std::invalid_argument("keys").
  template <class T>
  std::vector<platform::storage::AssetHandle> PreloadAsync(std::string_view targetScene,
                                                           std::span<const std::string> keys) {
    CheckKeys(keys);
    std::vector<platform::storage::AssetHandle> handles;
    handles.reserve(keys.size());
    for (const auto& key : keys) handles.push_back(LoadAssetAsync<T>(key, true, targetScene));
    return handles;
  }

  // The shared handle of the key's asset. An asset of another class than T gives an empty
  // handle and an error line; the shared load is left for the callers that want it as it is.
  template <class T>
  platform::storage::AssetHandle LoadAssetAsync(std::string_view key, bool isAutoUnload = true,
                                                std::string_view targetScene = "") {
    platform::storage::AssetHandle handle = LoadAssetAsync(key, isAutoUnload, targetScene);
    if (handle.IsValid() && !handle.Holds<T>()) return Mismatch(key, platform::TypeName<T>());
    return handle;
  }

  // The asset at once: a pending load completes here. Null when the load fails.
  template <class T>
  std::shared_ptr<T> ForceLoadAsset(std::string_view key, bool isAutoUnload = true) {
    platform::storage::AssetHandle handle = LoadAssetAsync<T>(key, isAutoUnload, "");
    if (!handle.IsValid()) return nullptr;
    if (!handle.IsDone()) handle.WaitForCompletion();
    return handle.Result<T>();
  }

  virtual void ReleaseAsset(std::string_view key) = 0;

  // A new copy of the prefab at the key, at a world position and rotation (under `parent` when
  // given). Every call makes a copy; with `trackHandle` the catalogue keeps the copy's reference
  // until AssetCatalogue::ReleaseInstance(GameAssets::InstanceIdOf(copy)). A failed load fails
  // the task.
  virtual platform::Task<platform::Ref<platform::GameObject>> InstantiateAsync(
      std::string_view key, platform::Vector3 position, platform::Quaternion rotation,
      platform::Transform* parent = nullptr, bool trackHandle = true) = 0;

  // The shared handle of the key's asset, whatever its class; what a subclass overrides.
  virtual platform::storage::AssetHandle LoadAssetAsync(std::string_view key, bool isAutoUnload,
                                                        std::string_view targetScene) = 0;

 protected:
  // "Unable to load load assets {key}, error: {message}" on the console.
  static void ReportLoadFailure(std::string_view key, std::string_view message);

 private:
  static void CheckKeys(std::span<const std::string> keys);
  static platform::storage::AssetHandle Mismatch(std::string_view key, std::string_view wanted);
};

}  // namespace framework
