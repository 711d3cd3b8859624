#pragma once

#include "platform/storage/asset_loader_registry.hpp"

namespace platform {

class Engine;

// Makes the catalogue load its "prefab" assets as Prefab: the entry's file (inside the content
// folder, checked by the index) read as an object tree (see ObjectTreeReader) into `engine`,
// which must outlive the loads. A malformed file fails the load with a PrefabError naming the
// file as the index writes it.
void RegisterPrefabLoader(storage::AssetLoaderRegistry& loaders, Engine& engine);

}  // namespace platform
