#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/core/task.hpp"

namespace platform::net {

struct HttpOptions {
  std::chrono::milliseconds ConnectTimeout{10'000};
  // The whole transfer; zero for no limit.
  std::chrono::milliseconds Timeout{0};
  // Fails a transfer that receives nothing for this long (whole seconds).
  std::chrono::seconds StallTimeout{30};
  // A body larger than this fails the request.
  std::uint64_t MaxBytes = 256ull << 20;
};

// The outcome of a request. Failures (no connection, an error status, a timeout, a cut body, an
// oversized body, a bad address) are reported here, never thrown.
struct HttpResponse {
  bool Succeeded = false;
  long StatusCode = 0;  // 0 when no answer came
  std::string Body;     // the text of GetText
  std::string Error;    // why it failed, with the address (its query left out)
};

// Bytes received so far and the total announced by the server (0 while unknown).
using HttpProgress = std::function<void(std::int64_t received, std::int64_t total)>;

// HTTP GET. Transfers run off the main thread; results and progress arrive on the main thread.
// Only http and https addresses are followed.
class IHttpClient {
 public:
  virtual ~IHttpClient() = default;

  virtual Task<HttpResponse> GetText(std::string url, HttpOptions options = {}) = 0;
  // Downloads into `file`. The body goes to a temporary file beside it, which replaces `file`
  // only once it is complete: a failed download leaves any earlier file as it was. Progress is
  // reported as bytes arrive and once more at the end with received == total.
  virtual Task<HttpResponse> Download(std::string url, std::filesystem::path file,
                                      HttpProgress onProgress, HttpOptions options = {}) = 0;
};

}  // namespace platform::net
