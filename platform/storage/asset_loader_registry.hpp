#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/type_id.hpp"
#include "platform/storage/catalogue_index.hpp"
#include "platform/storage/loaded_asset.hpp"
#include "platform/storage/string_map.hpp"

namespace platform::storage {

// The loader of each catalogue asset type. A loader runs on the main thread and throws when the
// asset cannot be made.
class AssetLoaderRegistry {
 public:
  struct Loader {
    platform::TypeId Class;
    std::function<LoadedAsset(const CatalogueEntry&)> Load;
  };

  // With the loaders of text, settings and descriptor assets (catalogue_assets.hpp).
  static AssetLoaderRegistry WithDefaults();

  // Registers (or replaces) the loader of `type`, which makes T.
  template <class T>
  void Register(std::string type, std::function<std::shared_ptr<T>(const CatalogueEntry&)> load) {
    Loader loader{platform::TypeIdOf<T>(), [load = std::move(load)](const CatalogueEntry& entry) {
                    return LoadedAsset::Of<T>(load(entry), entry.Type);
                  }};
    loaders_.insert_or_assign(std::move(type), std::move(loader));
  }

  const Loader* Find(std::string_view type) const;

 private:
  StringMap<Loader> loaders_;
};

}  // namespace platform::storage
