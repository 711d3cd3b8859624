/*
 * Turns the catalogue's JSON into a map of entries and reads the files they name. Load reads the
 * index and passes it to Parse, which checks an entry and resolves its path before storing it.
 * Parse accepts files that do not exist; CheckFiles and ReadEntryFile are where that comes out.
 */
#include "platform/storage/catalogue_index.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/storage/content_path.hpp"
#include "platform/storage/file_json.hpp"
#include "platform/storage/files.hpp"

namespace platform::storage {

CatalogueIndex CatalogueIndex::Parse(const nlohmann::json& index,
                                     const std::filesystem::path& contentDir) {
  if (!index.is_object()) throw std::invalid_argument("The asset catalogue is not a JSON object");
  CatalogueIndex result;
  result.entries_.reserve(index.size());
  for (const auto& [key, fields] : index.items()) {
    // The order matters: indexing a const JSON object by a key it lacks is undefined, so contains
    // must come first.
    if (!fields.is_object() || !fields.contains("type") || !fields["type"].is_string()) {
      throw std::invalid_argument(fmt::format("Catalogue entry '{}' has no \"type\"", key));
    }
    CatalogueEntry entry{key, fields["type"].get<std::string>(), std::nullopt, fields};
    if (auto file = fields.find("file"); file != fields.end()) {
      if (!file->is_string()) {
        throw std::invalid_argument(fmt::format("Catalogue entry '{}' has a bad \"file\"", key));
      }
      entry.File = ResolveInside(contentDir, file->get<std::string>());
    }
    result.entries_.emplace(key, std::move(entry));
  }
  return result;
}

CatalogueIndex CatalogueIndex::Load(const std::filesystem::path& contentDir) {
  const auto file = contentDir / kFileName;
  // Kept outside the try block because these errors already start with the file name; inside it,
  // the name would appear twice.
  const nlohmann::json index = ParseFileJson(ReadFileOrThrow(file), file.string());
  try {
    return Parse(index, contentDir);
  } catch (const std::exception& e) {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), e.what()));
  }
}

void CatalogueIndex::CheckFiles() const {
  std::vector<std::string> missing;
  for (const auto& [key, entry] : entries_) {
    std::error_code error;
    // With an error code, a file whose state cannot be read counts as missing instead of ending
    // the check early.
    if (entry.File && !std::filesystem::is_regular_file(*entry.File, error)) {
      missing.push_back(fmt::format("{} (\"{}\")", EntryFileName(entry), key));
    }
  }
  if (missing.empty()) return;
  // Makes the message independent of the map's order.
  std::sort(missing.begin(), missing.end());
  throw std::runtime_error(fmt::format("The asset catalogue names files that are missing: {}",
                                       fmt::join(missing, ", ")));
}

std::string EntryFileName(const CatalogueEntry& entry) {
  if (!entry.File) return {};
  const auto file = entry.Fields.find("file");
  return file != entry.Fields.end() && file->is_string() ? file->get<std::string>()
                                                         : entry.File->string();
}

std::string ReadEntryFile(const CatalogueEntry& entry) {
  // The message omits the key because the failing load adds it.
  if (!entry.File) throw std::runtime_error("it names no file");
  std::string text;
  if (const std::string problem = ReadFileInto(*entry.File, text); !problem.empty()) {
    throw std::runtime_error(fmt::format("{}: {}", EntryFileName(entry), problem));
  }
  return text;
}

// The result points into the index, so it must not outlive it.
const CatalogueEntry* CatalogueIndex::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace platform::storage
