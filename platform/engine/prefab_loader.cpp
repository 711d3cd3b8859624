#include "platform/engine/prefab_loader.hpp"

#include "platform/engine/prefab.hpp"

namespace platform {

void RegisterPrefabLoader(storage::AssetLoaderRegistry& loaders, Engine& engine) {
  loaders.Register<Prefab>("prefab", [&engine](const storage::CatalogueEntry& entry) {
    return Prefab::Parse(engine, storage::ReadEntryFile(entry), storage::EntryFileName(entry));
  });
}

}  // namespace platform
