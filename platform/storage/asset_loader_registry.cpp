/*
 * Supplies loaders for the basic asset types and finds a loader by type name. The default loaders
 * let read and parse errors escape, and the load that runs them records the failure.
 */
#include "platform/storage/asset_loader_registry.hpp"

#include "platform/storage/catalogue_assets.hpp"
#include "platform/storage/file_json.hpp"

namespace platform::storage {

AssetLoaderRegistry AssetLoaderRegistry::WithDefaults() {
  AssetLoaderRegistry registry;
  registry.Register<TextAsset>("text", [](const CatalogueEntry& entry) {
    return std::make_shared<TextAsset>(TextAsset{ReadEntryFile(entry)});
  });
  registry.Register<SettingsAsset>("settings", [](const CatalogueEntry& entry) {
    return std::make_shared<SettingsAsset>(
        SettingsAsset{ParseFileJson(ReadEntryFile(entry), EntryFileName(entry))});
  });
  // These types share one loader, and Register replaces an entry, so a library can take over one
  // without touching the others.
  for (const char* type : {"sprite", "audio", "material", "file", "scene"}) {
    registry.Register<AssetDescriptor>(type, [](const CatalogueEntry& entry) {
      return std::make_shared<AssetDescriptor>(DescribeAsset(entry));
    });
  }
  return registry;
}

const AssetLoaderRegistry::Loader* AssetLoaderRegistry::Find(std::string_view type) const {
  auto it = loaders_.find(type);
  return it == loaders_.end() ? nullptr : &it->second;
}

}  // namespace platform::storage
