#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/string_map.hpp"

namespace platform::storage {

// One asset of the catalogue: its key, its type, the file that holds it (inside the content
// folder; none for an asset described by its entry alone) and the entry's fields.
struct CatalogueEntry {
  std::string Key;
  std::string Type;
  std::optional<std::filesystem::path> File;
  nlohmann::json Fields;
};

// The entry's "file" as the index writes it, relative to the content folder (for messages); empty
// for an entry without one.
std::string EntryFileName(const CatalogueEntry& entry);
// The content of the entry's file, for loaders: throws std::runtime_error ("it names no file",
// "<file>: <why it cannot be read>"), which the catalogue reports with the key.
std::string ReadEntryFile(const CatalogueEntry& entry);

// The keyed asset catalogue's index, read from content/catalogue.json:
//   { "HomeScreenView": { "type": "prefab", "file": "Views/HomeScreenView.prefab" },
//     "click_button":   { "type": "audio", "file": "Sounds/click_button.ogg", "length": 0.2 } }
// Keys are only looked up here, never turned into paths; each "file" is checked to stay inside
// the content folder.
class CatalogueIndex {
 public:
  static constexpr std::string_view kFileName = "catalogue.json";

  CatalogueIndex() = default;
  // Throws std::invalid_argument naming the key of a malformed entry, PathEscapeError for a file
  // outside `contentDir`.
  static CatalogueIndex Parse(const nlohmann::json& index, const std::filesystem::path& contentDir);
  // content/catalogue.json; a file that cannot be read or parsed throws std::runtime_error
  // "<file>: <problem>".
  static CatalogueIndex Load(const std::filesystem::path& contentDir);

  // Throws std::runtime_error naming every entry whose file is missing or not a file.
  void CheckFiles() const;

  const CatalogueEntry* Find(std::string_view key) const;
  std::size_t Size() const { return entries_.size(); }

 private:
  StringMap<CatalogueEntry> entries_;
};

}  // namespace platform::storage
