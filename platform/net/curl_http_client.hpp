#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/core/frame_loop.hpp"
#include "platform/net/http_client.hpp"

namespace platform::net {

// IHttpClient over libcurl: one worker thread per transfer, results and progress posted to the
// frame loop. Destroy it before its loop: the destructor aborts transfers still running and
// waits for their threads.
class CurlHttpClient final : public IHttpClient {
 public:
  explicit CurlHttpClient(FrameLoop& loop);
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  Task<HttpResponse> GetText(std::string url, HttpOptions options = {}) override;
  Task<HttpResponse> Download(std::string url, std::filesystem::path file, HttpProgress onProgress,
                              HttpOptions options = {}) override;

 private:
  struct Transfer;
  Task<HttpResponse> Start(std::shared_ptr<Transfer> transfer);

  FrameLoop& loop_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<Transfer>> transfers_;
};

}  // namespace platform::net
