#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform::storage {

// The asset kinds the catalogue loads by itself. Engine libraries register their own kinds
// (prefabs, scenes, sequences, ...) and may replace these.

// "text": the file's content as written.
struct TextAsset {
  std::string Text;
};

// "settings": the file parsed as JSON.
struct SettingsAsset {
  nlohmann::json Json;
};

// "sprite", "audio", "material", "scene" and "file": what the catalogue knows of a media asset
// until the media library registers its own kind: the entry's fields (a sprite's "width" and
// "height", an audio clip's "length" in seconds, ...), merged over the fields of a ".json"
// descriptor file, and the file itself.
struct AssetDescriptor {
  std::string Key;
  std::optional<std::filesystem::path> File;
  nlohmann::json Fields;
};

struct CatalogueEntry;

// The descriptor of an entry, for the loaders of media kinds; throws std::runtime_error
// "<file>: <problem>" for a file that cannot be read or a malformed descriptor.
AssetDescriptor DescribeAsset(const CatalogueEntry& entry);

}  // namespace platform::storage
