/*
 * Registers the function that turns a "material" catalogue entry into a Material, starting from
 * the default white.
 */
#include "platform/engine/material_loader.hpp"

#include "platform/engine/material.hpp"
#include "platform/engine/math_json.hpp"
#include "platform/storage/catalogue_assets.hpp"

namespace platform {

void RegisterMaterialLoader(storage::AssetLoaderRegistry& loaders) {
  loaders.Register<Material>("material", [](const storage::CatalogueEntry& entry) {
    const Json fields = storage::DescribeAsset(entry).Fields;
    auto material = std::make_shared<Material>();
    material->Name = entry.Key;
    if (auto color = fields.find("color"); color != fields.end()) {
      // Puts "color" into the path of a conversion error, so the failed load says which field was
      // wrong.
      detail::Within(std::string_view("color"), [&] { FromJsonInto(*color, material->MainColor); });
    }
    return material;
  });
}

}  // namespace platform
