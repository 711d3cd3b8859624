#include "platform/storage/asset_loader_registry.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/storage/catalogue_assets.hpp"
#include "platform/storage/files.hpp"

namespace platform::storage {
namespace {

std::string ReadAssetFile(const CatalogueEntry& entry) {
  if (!entry.File) throw std::runtime_error("it names no file");
  auto text = ReadFile(*entry.File);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}", entry.File->string()));
  return std::move(*text);
}

std::shared_ptr<AssetDescriptor> LoadDescriptor(const CatalogueEntry& entry) {
  auto descriptor = std::make_shared<AssetDescriptor>();
  descriptor->Key = entry.Key;
  descriptor->File = entry.File;
  if (entry.File && entry.File->extension() == ".json") {
    descriptor->Fields = nlohmann::json::parse(ReadAssetFile(entry));
    descriptor->Fields.update(entry.Fields);
  } else {
    if (entry.File && !std::filesystem::is_regular_file(*entry.File)) {
      throw std::runtime_error(fmt::format("cannot read {}", entry.File->string()));
    }
    descriptor->Fields = entry.Fields;
  }
  return descriptor;
}

}  // namespace

AssetLoaderRegistry AssetLoaderRegistry::WithDefaults() {
  AssetLoaderRegistry registry;
  registry.Register<TextAsset>("text", [](const CatalogueEntry& entry) {
    return std::make_shared<TextAsset>(TextAsset{ReadAssetFile(entry)});
  });
  registry.Register<SettingsAsset>("settings", [](const CatalogueEntry& entry) {
    return std::make_shared<SettingsAsset>(
        SettingsAsset{nlohmann::json::parse(ReadAssetFile(entry))});
  });
  for (const char* type : {"sprite", "audio", "material", "file", "scene"}) {
    registry.Register<AssetDescriptor>(type, LoadDescriptor);
  }
  return registry;
}

const AssetLoaderRegistry::Loader* AssetLoaderRegistry::Find(std::string_view type) const {
  auto it = loaders_.find(type);
  return it == loaders_.end() ? nullptr : &it->second;
}

}  // namespace platform::storage
