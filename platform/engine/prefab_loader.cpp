#include "platform/engine/prefab_loader.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"
#include "platform/engine/prefab.hpp"
#include "platform/storage/asset_handle.hpp"

namespace platform {

void RegisterPrefabLoader(storage::AssetLoaderRegistry& loaders, Engine& engine) {
  loaders.Register<Prefab>(
      "prefab", [&engine, &loop = engine.Loop()](const storage::CatalogueEntry& entry) {
        // A load still queued when the engine shuts down fails instead of building into a dead
        // engine (the loop outlives the catalogue).
        if (Runtime::Of(loop).Find<Engine>() != &engine) {
          throw storage::AssetLoadAbandoned(storage::EntryFileName(entry) +
                                            ": the engine has shut down");
        }
        return Prefab::Parse(engine, storage::ReadEntryFile(entry), storage::EntryFileName(entry));
      });
}

}  // namespace platform
