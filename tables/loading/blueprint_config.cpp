/*
 * Builds the service address and the archive's file path from the configured fields on each call,
 * so later changes to the fields take effect.
 */
#include "tables/loading/blueprint_config.hpp"

namespace tables {

std::string BlueprintConfig::FetchBlueprintUri() const {
  static constexpr std::string_view kVersion = "{0}";
  std::string uri = fetchBlueprintUri;
  // The search resumes after the inserted version, so a version that itself contains "{0}" is not
  // expanded again.
  for (std::size_t at = uri.find(kVersion); at != std::string::npos;
       at = uri.find(kVersion, at + currentBlueprintVersion.size())) {
    uri.replace(at, kVersion.size(), currentBlueprintVersion);
  }
  return uri;
}

std::string BlueprintConfig::BlueprintZipFilepath() const {
  return persistentDataPath + "/Blueprints_v" + currentBlueprintVersion + ".zip";
}

}  // namespace tables
