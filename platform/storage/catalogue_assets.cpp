/*
 * Describes a media asset from its index entry, parsing the file only when it is a JSON
 * descriptor.
 */
#include "platform/storage/catalogue_assets.hpp"

#include <fmt/format.h>

#include <stdexcept>

#include "platform/storage/catalogue_index.hpp"
#include "platform/storage/file_json.hpp"

namespace platform::storage {

AssetDescriptor DescribeAsset(const CatalogueEntry& entry) {
  AssetDescriptor descriptor{entry.Key, entry.File, entry.Fields};
  if (entry.File && entry.File->extension() == ".json") {
    descriptor.Fields = ParseFileJson(ReadEntryFile(entry), EntryFileName(entry));
    // The entry wins: a width of 32 in the file and 64 in the entry gives 64.
    descriptor.Fields.update(entry.Fields);
  } else if (entry.File && !std::filesystem::is_regular_file(*entry.File)) {
    throw std::runtime_error(fmt::format("{}: is missing or not a file", EntryFileName(entry)));
  }
  return descriptor;
}

}  // namespace platform::storage
