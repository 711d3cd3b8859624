/*
 * Passes a download to the HTTP client and turns an unsuccessful response into an exception, so
 * callers handle one kind of failure.
 */
#include "tables/loading/blueprint_downloader.hpp"

#include <stdexcept>

namespace tables {

BlueprintDownloader::BlueprintDownloader(std::shared_ptr<framework::ILogService> logService,
                                         std::shared_ptr<platform::net::IHttpClient> httpClient)
    : logService_(std::move(logService)), httpClient_(std::move(httpClient)) {}

platform::Task<> BlueprintDownloader::DownloadBlueprintAsync(
    std::string blueprintDownloadUrl, std::string filePath,
    platform::net::HttpProgress onDownloadProgress) {
  // An empty address is refused before the client is called, so no request is made and the target
  // file is not touched.
  if (blueprintDownloadUrl.empty()) {
    const std::invalid_argument error("blueprintDownloadUrl: no address to download from");
    logService_->Exception(error);
    throw error;
  }
  const platform::net::HttpResponse response = co_await httpClient_->Download(
      std::move(blueprintDownloadUrl), std::move(filePath), std::move(onDownloadProgress));
  // The client reports a failed transfer in its response, whose error text becomes the exception's
  // message.
  if (!response.Succeeded) throw std::runtime_error(response.Error);
}

}  // namespace tables
