#pragma once

#include <memory>
#include <string>

#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/storage/app_paths.hpp"

namespace tables {

// Copies a table archive shipped among the app's streaming assets into the persistent data
// folder. Nothing in the load calls it.
class PreProcessBlueprintMobile {
 public:
  using Dependencies = platform::di::Deps<platform::storage::AppPaths>;

  explicit PreProcessBlueprintMobile(std::shared_ptr<platform::storage::AppPaths> appPaths);

  // The bytes of `fileName` among the streaming assets; throws std::runtime_error when it cannot
  // be read. A name that leaves the folder throws platform::storage::PathEscapeError.
  platform::Task<std::string> LoadStreamingAssetMobile(std::string fileName);
  // Writes `data` to `fileName` in the persistent data folder, replacing the file in one step;
  // the same name rules; a failed write throws std::system_error.
  platform::Task<> MoveBlueprintToDevice(std::string fileName, std::string data);

 private:
  std::shared_ptr<platform::storage::AppPaths> appPaths_;
};

}  // namespace tables
