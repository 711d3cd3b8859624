#pragma once

#include "platform/storage/asset_loader_registry.hpp"

namespace platform::ui {

// Makes the catalogue load its "sprite" assets as Sprite: named by the key, drawn from the
// entry's image file, sized by the entry's (or its ".json" descriptor's) "width" and "height" in
// pixels, with the "pivot" [x, y] in 0..1 (the centre when there is none). An entry without a
// usable size fails to load. For prefab fields that name sprites by key, see
// ReferToCatalogue<Sprite>(engine, catalogue, "sprite").
void RegisterSpriteLoader(storage::AssetLoaderRegistry& loaders);

}  // namespace platform::ui
