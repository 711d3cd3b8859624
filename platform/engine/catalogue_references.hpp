#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/engine.hpp"
#include "platform/storage/asset_catalogue.hpp"

namespace platform {

// Makes the serialized fields that name a T by key find the catalogue's `type` asset of that key.
// A read runs the type's loader on the key's entry at once, so the asset belongs to the objects
// that hold it, outside the catalogue's handles and reference counts. A key of another type finds
// nothing. The catalogue must outlive the engine's reads.
template <class T>
void ReferToCatalogue(Engine& engine, storage::AssetCatalogue& catalogue, std::string type) {
  engine.References().SetFinder<T>(
      [&catalogue, type = std::move(type)](std::string_view key) -> std::shared_ptr<const T> {
        const storage::CatalogueEntry* entry = catalogue.Index().Find(key);
        const auto* loader = catalogue.Loaders().Find(type);
        if (!entry || entry->Type != type || !loader) return nullptr;
        return loader->Load(*entry).template As<T>();
      });
}

}  // namespace platform
