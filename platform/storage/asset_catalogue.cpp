/*
 * Loads assets and scenes by key and counts who still uses them. A request looks up the catalogue
 * entry, finds the loader for its type, packs both into an operation and posts that to the frame
 * loop. Asset operations are also kept in `loaded_`, where later requests for the same key find
 * them; scene operations are not. Release undoes one request, and instance tracking holds a handle
 * until the copy is given back.
 */
#include "platform/storage/asset_catalogue.hpp"

#include <fmt/format.h>

namespace platform::storage {

AssetCatalogue::AssetCatalogue(CatalogueIndex index, AssetLoaderRegistry loaders, FrameLoop& loop)
    : index_(std::move(index)), loaders_(std::move(loaders)), loop_(&loop) {}

const CatalogueEntry& AssetCatalogue::EntryOf(std::string_view key) const {
  const CatalogueEntry* entry = index_.Find(key);
  if (!entry)
    throw InvalidKeyError(fmt::format("No asset with the key '{}' in the catalogue", key));
  return *entry;
}

const AssetLoaderRegistry::Loader& AssetCatalogue::LoaderOf(const CatalogueEntry& entry) const {
  const auto* loader = loaders_.Find(entry.Type);
  if (!loader) {
    throw std::logic_error(
        fmt::format("No loader for the asset type '{}' of '{}'", entry.Type, entry.Key));
  }
  return *loader;
}

// The posted work holds the load, so a load runs even when its caller drops the handle (a scene
// loaded and activated without waiting for it); a released load is done already and stays so.
void AssetCatalogue::Start(const std::shared_ptr<detail::AssetOperation>& op) {
  loop_->Post([op] { op->Complete(); });
}

AssetHandle AssetCatalogue::LoadAsset(std::string_view key) {
  const CatalogueEntry& entry = EntryOf(key);
  // A hit may still be pending or already complete; both share the one operation.
  if (auto it = loaded_.find(key); it != loaded_.end()) {
    ++it->second->references;
    return AssetHandle(it->second);
  }
  const auto& loader = LoaderOf(entry);
  auto op = std::make_shared<detail::AssetOperation>();
  op->key = entry.Key;
  op->type = entry.Type;
  op->resultClass = loader.Class;
  // Loader and entry are captured by value, so the pending work does not depend on references into
  // the registry or index.
  op->run = [load = loader.Load, entry] { return load(entry); };
  // Entered before the load has run, so a second LoadAsset in the same frame joins it.
  loaded_.emplace(entry.Key, op);
  Start(op);
  return AssetHandle(op);
}

std::vector<AssetHandle> AssetCatalogue::Preload(std::span<const std::string> keys) {
  // Lookups only, to make a bad key or missing loader throw early. Without this pass, a bad third
  // key would throw after the first two loads had started.
  for (const auto& key : keys) LoaderOf(EntryOf(key));
  std::vector<AssetHandle> handles;
  handles.reserve(keys.size());
  for (const auto& key : keys) handles.push_back(LoadAsset(key));
  return handles;
}

AssetHandle AssetCatalogue::LoadScene(std::string_view key, LoadSceneMode mode, bool activateOnLoad,
                                      int /*priority*/) {
  const CatalogueEntry& entry = EntryOf(key);
  if (entry.Type != "scene") {
    throw InvalidKeyError(fmt::format("The asset '{}' is a {}, not a scene", key, entry.Type));
  }
  const auto& loader = LoaderOf(entry);
  // Each call makes a new operation and leaves `loaded_` alone, so loading one scene twice gives
  // two instances and ReferenceCount does not count them.
  auto op = std::make_shared<detail::AssetOperation>();
  op->key = entry.Key;
  op->type = entry.Type;
  op->resultClass = platform::TypeIdOf<SceneInstance>();
  // The activator is copied at the time of the request; one set later affects only later requests.
  op->run = [load = loader.Load, entry, mode, activateOnLoad, activator = activator_] {
    auto scene = std::make_shared<SceneInstance>(entry.Key, load(entry), mode, activator);
    // Activated before the result is returned, so a handle that completes this way already has an
    // active scene.
    if (activateOnLoad) scene->Activate();
    return LoadedAsset::Of<SceneInstance>(std::move(scene), entry.Type);
  };
  Start(op);
  return AssetHandle(op);
}

void AssetCatalogue::Release(const AssetHandle& handle) {
  if (!handle.IsValid())
    throw std::invalid_argument("Cannot release an asset handle that is not valid");
  const auto& op = handle.op_;
  // After two LoadAsset calls for one key, the first Release stops here and the second goes on to
  // drop the asset.
  if (--op->references > 0) return;
  op->released = true;
  // The operations are compared because a scene's key may also be held by a separate LoadAsset;
  // releasing the scene must not remove that entry.
  if (auto it = loaded_.find(op->key); it != loaded_.end() && it->second == op) loaded_.erase(it);
  op->Fail(fmt::format("The asset '{}' was released before it finished loading", op->key),
           /*report=*/false);
}

void AssetCatalogue::TrackInstance(InstanceId instance, AssetHandle handle) {
  instances_.insert_or_assign(instance, std::move(handle));
}

bool AssetCatalogue::ReleaseInstance(InstanceId instance) {
  auto it = instances_.find(instance);
  if (it == instances_.end()) return false;
  // The handle is moved out and the entry erased before the release, so a repeated call for this
  // instance returns false and cannot give the reference back twice.
  AssetHandle handle = std::move(it->second);
  instances_.erase(it);
  if (handle.IsValid()) Release(handle);
  return true;
}

int AssetCatalogue::ReferenceCount(std::string_view key) const {
  auto it = loaded_.find(key);
  return it == loaded_.end() ? 0 : it->second->references;
}

}  // namespace platform::storage
