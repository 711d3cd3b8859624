#pragma once

#include "platform/storage/asset_loader_registry.hpp"

namespace platform {

// Makes the catalogue load its "material" assets as Material: named by the key, with the main
// colour of the entry's (or its ".json" descriptor's) "color", [r, g, b, a] in 0..1, white when
// there is none.
void RegisterMaterialLoader(storage::AssetLoaderRegistry& loaders);

}  // namespace platform
