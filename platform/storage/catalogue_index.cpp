#include "platform/storage/catalogue_index.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/core/console.hpp"
#include "platform/storage/content_path.hpp"
#include "platform/storage/files.hpp"

namespace platform::storage {

CatalogueIndex CatalogueIndex::Parse(const nlohmann::json& index,
                                     const std::filesystem::path& contentDir) {
  if (!index.is_object()) throw std::invalid_argument("The asset catalogue is not a JSON object");
  CatalogueIndex result;
  result.entries_.reserve(index.size());
  for (const auto& [key, fields] : index.items()) {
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
  auto file = contentDir / kFileName;
  auto text = ReadFile(file);
  if (!text) {
    Console::LogWarning(fmt::format("No asset catalogue at {}", file.string()));
    return {};
  }
  return Parse(nlohmann::json::parse(*text), contentDir);
}

std::string EntryFileName(const CatalogueEntry& entry) {
  if (!entry.File) return {};
  const auto file = entry.Fields.find("file");
  return file != entry.Fields.end() && file->is_string() ? file->get<std::string>()
                                                         : entry.File->string();
}

std::string ReadEntryFile(const CatalogueEntry& entry) {
  if (!entry.File) throw std::runtime_error("it names no file");
  auto text = ReadFile(*entry.File);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}", EntryFileName(entry)));
  return std::move(*text);
}

const CatalogueEntry* CatalogueIndex::Find(std::string_view key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace platform::storage
