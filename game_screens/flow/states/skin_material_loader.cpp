/*
 * Loads a colour material by key and hands it to a callback, filtering out unknown keys, other
 * asset kinds and failed loads on the way.
 */
#include "game_screens/flow/states/skin_material_loader.hpp"

#include <utility>

namespace game_screens::flow {

void SkinMaterialLoader::Load(platform::storage::AssetCatalogue& catalogue, const std::string& key,
                              Loaded onLoaded) {
  if (catalogue.Index().Find(key) == nullptr) return;
  const platform::storage::AssetHandle handle = catalogue.LoadAsset(key);
  if (!handle.Holds<platform::Material>()) return;
  // The callback is moved into the completion handler, so it outlives this call.
  handle.Completed([onLoaded = std::move(onLoaded)](const platform::storage::AssetHandle& done) {
    if (done.Succeeded()) onLoaded(done.Result<platform::Material>());
  });
}

}  // namespace game_screens::flow
