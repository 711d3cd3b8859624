#pragma once

#include <memory>
#include <string>

#include "framework/log_service.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"
#include "platform/net/http_client.hpp"

namespace tables {

// Downloads the table archive.
class BlueprintDownloader {
 public:
  using Dependencies = platform::di::Deps<framework::ILogService, platform::net::IHttpClient>;

  BlueprintDownloader(std::shared_ptr<framework::ILogService> logService,
                      std::shared_ptr<platform::net::IHttpClient> httpClient);

  // Downloads `blueprintDownloadUrl` into `filePath`, which is replaced only by a complete
  // download, reporting (bytes received, total bytes) on the main thread. Fails with
  // std::runtime_error when the transfer fails; no address fails at once, logged and raised
  // (std::invalid_argument).
  platform::Task<> DownloadBlueprintAsync(std::string blueprintDownloadUrl, std::string filePath,
                                          platform::net::HttpProgress onDownloadProgress);

 private:
  std::shared_ptr<framework::ILogService> logService_;
  std::shared_ptr<platform::net::IHttpClient> httpClient_;
};

}  // namespace tables
