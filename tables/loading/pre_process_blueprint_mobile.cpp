/*
 * Reads a file from the streaming assets and writes bytes to the data folder as two separate
 * steps; the caller carries the bytes from one to the other.
 */
#include "tables/loading/pre_process_blueprint_mobile.hpp"

#include <stdexcept>

#include "platform/core/console.hpp"
#include "platform/storage/content_path.hpp"
#include "platform/storage/files.hpp"

namespace tables {

PreProcessBlueprintMobile::PreProcessBlueprintMobile(
    std::shared_ptr<platform::storage::AppPaths> appPaths)
    : appPaths_(std::move(appPaths)) {}

platform::Task<std::string> PreProcessBlueprintMobile::LoadStreamingAssetMobile(
    std::string fileName) {
  // The name is resolved before any file is opened, so one that leaves the folder throws without a
  // read.
  const auto file = platform::storage::ResolveInside(appPaths_->StreamingAssetsDir(), fileName);
  co_return platform::storage::ReadFileOrThrow(file);
}

platform::Task<> PreProcessBlueprintMobile::MoveBlueprintToDevice(std::string fileName,
                                                                  std::string data) {
  const auto file = platform::storage::ResolveInside(appPaths_->DataDir(), fileName);
  platform::Console::Log("Move Blueprint To " + appPaths_->DataDir().string() + "/" + fileName);
  platform::storage::WriteFileAtomically(file, data);
  co_return;
}

}  // namespace tables
