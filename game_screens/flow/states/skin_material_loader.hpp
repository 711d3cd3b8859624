#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/engine/material.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace game_screens::flow {

// Colour skins come straight from the keyed catalogue by their colour id. The id may come from
// the player's preferences: only keys the catalogue lists are ever loaded.
class SkinMaterialLoader {
 public:
  using Loaded = std::function<void(std::shared_ptr<const platform::Material>)>;

  // Runs `onLoaded` once the material has loaded; never for a key the catalogue does not list, an
  // asset of another kind or a failed load.
  static void Load(platform::storage::AssetCatalogue& catalogue, const std::string& key,
                   Loaded onLoaded);
};

}  // namespace game_screens::flow
