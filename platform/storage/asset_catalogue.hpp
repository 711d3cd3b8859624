#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/storage/asset_handle.hpp"
#include "platform/storage/asset_loader_registry.hpp"
#include "platform/storage/catalogue_index.hpp"
#include "platform/storage/scene_instance.hpp"
#include "platform/storage/string_map.hpp"

namespace platform::storage {

// Thrown at once for a key the catalogue does not hold.
class InvalidKeyError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// The keyed asset catalogue. Assets load by key through the loader of their type and complete
// in the next frame, on the main thread (WaitForCompletion completes one at once instead). Loads
// of one key share one handle and count references: each LoadAsset takes one, each Release gives
// one back, and the last Release drops the asset (a load still pending then fails). Scenes load
// by key too and can be held back from activation. Main thread only.
class AssetCatalogue {
 public:
  using InstanceId = std::uint64_t;

  AssetCatalogue(CatalogueIndex index, AssetLoaderRegistry loaders, FrameLoop& loop);

  AssetLoaderRegistry& Loaders() { return loaders_; }
  const CatalogueIndex& Index() const { return index_; }
  // Called to activate each scene (single or additive); without one, activation only marks it.
  void SetSceneActivator(SceneInstance::Activator activator) { activator_ = std::move(activator); }

  // Throws InvalidKeyError naming an unknown key, std::logic_error for a type without a loader.
  AssetHandle LoadAsset(std::string_view key);
  // One LoadAsset per key, in order; every key is checked before any load starts.
  std::vector<AssetHandle> Preload(std::span<const std::string> keys);
  // The handle completes when the scene is loaded, and activated when `activateOnLoad`; otherwise
  // its SceneInstance activates on request. Loads run in request order; `priority` is kept for
  // callers that pass one. Throws InvalidKeyError for an unknown key or one that is no scene.
  AssetHandle LoadScene(std::string_view key, LoadSceneMode mode = LoadSceneMode::Single,
                        bool activateOnLoad = true, int priority = 100);
  // Gives back one reference. Throws std::invalid_argument for a handle that is not valid.
  void Release(const AssetHandle& handle);

  // Instantiation: the scene library copies a loaded template and lets the catalogue keep the
  // copy's reference, given back by ReleaseInstance (false for an unknown copy).
  void TrackInstance(InstanceId instance, AssetHandle handle);
  bool ReleaseInstance(InstanceId instance);

  // References held on `key` (0 when it is not loaded).
  int ReferenceCount(std::string_view key) const;

 private:
  const CatalogueEntry& EntryOf(std::string_view key) const;
  const AssetLoaderRegistry::Loader& LoaderOf(const CatalogueEntry& entry) const;
  void Start(const std::shared_ptr<detail::AssetOperation>& op);

  CatalogueIndex index_;
  AssetLoaderRegistry loaders_;
  FrameLoop* loop_;
  SceneInstance::Activator activator_;
  StringMap<std::shared_ptr<detail::AssetOperation>> loaded_;
  std::unordered_map<InstanceId, AssetHandle> instances_;
};

}  // namespace platform::storage
