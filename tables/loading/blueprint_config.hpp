#pragma once

#include <filesystem>
#include <string>

#include "framework/config/i_game_config.hpp"
#include "platform/core/reflect.hpp"

namespace tables {

// Where the tables come from: the app's resources (the default) or an archive of the table
// service, kept in the persistent data folder. A sub-configuration of the kit configuration
// asset.
class BlueprintConfig : public framework::IGameConfig {
 public:
  // The table set's version asked of the service and part of the archive's file name.
  std::string currentBlueprintVersion = "0.0.1";
  bool isResourceMode = true;
  // The service's info address with the version as "{0}": its host and project are written into
  // it, "https://<host>/api/v1/projects/<project>/blueprints/{0}/info".
  std::string fetchBlueprintUri;
  // The tables' folder among the app's resources.
  std::string resourceBlueprintPath = "BlueprintData/";
  // The extension of table files inside the archive.
  std::string blueprintFileType = ".csv";
  // The persistent data folder, set each time the configuration is enabled (not stored).
  std::string persistentDataPath;

  // Takes the persistent data folder, as when the engine loads the asset.
  void OnEnable(const std::filesystem::path& dataDir) { persistentDataPath = dataDir.string(); }

  // fetchBlueprintUri with every "{0}" replaced by the version.
  std::string FetchBlueprintUri() const;
  bool IsResourceMode() const { return isResourceMode; }
  // persistentDataPath + "/Blueprints_v" + version + ".zip".
  virtual std::string BlueprintZipFilepath() const;
  const std::string& ResourceBlueprintPath() const { return resourceBlueprintPath; }
  const std::string& BlueprintFileType() const { return blueprintFileType; }
};

REFLECT(BlueprintConfig, currentBlueprintVersion, isResourceMode, fetchBlueprintUri,
        resourceBlueprintPath, blueprintFileType);

}  // namespace tables
