/*
 * Runs each HTTP GET as a blocking libcurl transfer on its own thread and brings the outcome back
 * through the frame loop. Start launches Run, Run calls Perform, and libcurl calls OnData,
 * OnHeader and OnProgress on that same thread while the transfer lasts. The two sides share
 * atomics for progress and shutdown, and the response travels inside a posted closure, so the
 * worker's own fields need no lock. A download fills a temporary file that takes the destination's
 * name only after a complete 2xx answer.
 */
#include "platform/net/curl_http_client.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <thread>

#include "platform/core/console.hpp"
#include "platform/core/task_completion_source.hpp"

namespace platform::net {
namespace {

// Addresses can carry keys in their query: messages show them without it.
std::string_view WithoutQuery(std::string_view url) { return url.substr(0, url.find('?')); }

// Lets a unique_ptr release the handle on every return path of Perform.
struct EasyCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// The temporary file a download is written to, beside its destination.
class PartFile {
 public:
  ~PartFile() { Discard(); }

  bool Create(const std::filesystem::path& destination, std::string& error) {
    // Sharing the destination's folder lets Commit use a plain rename, which cannot cross file
    // systems. mkostemp writes the chosen name over the X characters, so path_ then holds the real
    // one.
    path_ = destination.string() + ".part-XXXXXX";
    fd_ = ::mkostemp(path_.data(), O_CLOEXEC);
    if (fd_ < 0) {
      error = fmt::format("cannot create {}: {}", path_, std::strerror(errno));
      // No file was made, so Discard must find nothing to unlink.
      path_.clear();
      return false;
    }
    return true;
  }

  bool Write(const char* data, std::size_t size) {
    // A write may take fewer bytes than asked. If 6 of 10 are taken, data moves on by 6 and the
    // next round sends the other 4; an interrupted call is simply repeated.
    while (size > 0) {
      ssize_t n = ::write(fd_, data, size);
      if (n < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      data += n;
      size -= static_cast<std::size_t>(n);
    }
    return true;
  }

  // Flushes the file and renames it over `destination`.
  bool Commit(const std::filesystem::path& destination, std::string& error) {
    // The contents are synced before the rename, so that after a crash the final name does not
    // stand for data that never reached the disk. The exchange forgets the descriptor even when
    // close fails, which keeps Discard from closing it twice. On failure path_ stays set, and
    // Discard removes the file.
    if (::fsync(fd_) != 0 || ::close(std::exchange(fd_, -1)) != 0 ||
        ::rename(path_.c_str(), destination.c_str()) != 0) {
      error = fmt::format("cannot write {}: {}", destination.string(), std::strerror(errno));
      return false;
    }
    // The temporary name is gone after the rename, so Discard must not try to unlink it.
    path_.clear();
    auto folder = destination.parent_path();
    // Syncing the folder makes the rename itself durable. Failure here is ignored because the file
    // is already in place. A bare file name has an empty parent, hence the dot.
    int dir = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
      ::fsync(dir);
      ::close(dir);
    }
    return true;
  }

  // May be called repeatedly: Run calls it after every transfer and the destructor calls it again,
  // by which time no descriptor or path is left.
  void Discard() {
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
  }

 private:
  std::string path_;
  int fd_ = -1;
};

}  // namespace

// The state of one request, owned jointly by the client's list, the worker thread and the closure
// that carries the result.
struct CurlHttpClient::Transfer {
  std::string url;
  HttpOptions options;
  std::optional<std::filesystem::path> file;
  HttpProgress onProgress;
  FrameLoop* loop = nullptr;
  // Progress posts hold this instead of an owning pointer, so a queued post does not prolong the
  // transfer's life.
  std::weak_ptr<Transfer> weakSelf;
  TaskCompletionSource<HttpResponse> completion;
  std::thread thread;
  std::atomic<bool> abort{false};
  std::atomic<bool> threadDone{false};

  // Progress, written by the worker, delivered on the main thread at most one post at a time.
  std::atomic<std::int64_t> received{0};
  std::atomic<std::int64_t> total{0};
  std::atomic<bool> progressQueued{false};
  std::int64_t reportedReceived = -1;  // main thread
  std::int64_t reportedTotal = -1;
  bool finished = false;  // main thread

  // Worker only.
  PartFile part;
  std::string body;
  // Counted separately because body stays empty when the data goes to a file.
  std::uint64_t bytes = 0;
  std::string writeError;
  std::optional<std::string> contentLength;  // of the answer being received

  void Run(std::unique_ptr<FrameLoop::ExternalWork> work, std::shared_ptr<Transfer> self);
  HttpResponse Perform();
  void Report(std::int64_t now, std::int64_t announced);
  void Deliver(std::int64_t now, std::int64_t announced);

  static std::size_t OnData(char* data, std::size_t, std::size_t size, void* context);
  static std::size_t OnHeader(char* data, std::size_t, std::size_t size, void* context);
  static int OnProgress(void* context, curl_off_t total, curl_off_t now, curl_off_t, curl_off_t);
};

std::size_t CurlHttpClient::Transfer::OnData(char* data, std::size_t, std::size_t size,
                                             void* context) {
  auto* t = static_cast<Transfer*>(context);
  // Tested before anything is stored, so the limit also holds when no length was announced. With
  // MaxBytes 4096 and 4000 bytes received, a chunk of 96 is taken and one of 97 refused. Returning
  // 0 for a non-empty chunk makes libcurl fail the transfer.
  if (t->bytes + size > t->options.MaxBytes) {
    t->writeError = fmt::format("the body is larger than {} bytes", t->options.MaxBytes);
    return 0;
  }
  t->bytes += size;
  if (t->file) {
    if (!t->part.Write(data, size)) {
      t->writeError = fmt::format("cannot write the download: {}", std::strerror(errno));
      return 0;
    }
  } else {
    t->body.append(data, size);
  }
  return size;
}

// Two Content-Length headers that disagree leave the body's end in doubt (a smuggling trick):
// the answer is refused.
std::size_t CurlHttpClient::Transfer::OnHeader(char* data, std::size_t, std::size_t size,
                                               void* context) {
  auto* t = static_cast<Transfer*>(context);
  std::string_view line(data, size);
  if (line.starts_with("HTTP/")) {
    t->contentLength.reset();  // a new answer: after a redirect or an interim one
    return size;
  }
  constexpr std::string_view kName = "content-length:";
  // Header names are case-insensitive. Only the received character is lowered, as kName is lower
  // case already.
  if (line.size() < kName.size() ||
      !std::equal(kName.begin(), kName.end(), line.begin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
      })) {
    return size;
  }
  line.remove_prefix(kName.size());
  // Trims blanks and the line end: " 4\r\n" becomes "4". Values are then compared as text, so "4"
  // and "04" count as a conflict.
  const auto first = line.find_first_not_of(" \t");
  const auto last = line.find_last_not_of(" \t\r\n");
  const std::string value(first == std::string_view::npos ? std::string_view()
                                                          : line.substr(first, last - first + 1));
  if (t->contentLength && *t->contentLength != value) {
    t->writeError = "the answer has conflicting Content-Length headers";
    return 0;
  }
  t->contentLength = value;
  return size;
}

int CurlHttpClient::Transfer::OnProgress(void* context, curl_off_t total, curl_off_t now,
                                         curl_off_t, curl_off_t) {
  auto* t = static_cast<Transfer*>(context);
  // A non-zero return makes libcurl end the transfer, which is how the client's destructor stops a
  // running worker.
  if (t->abort.load()) return 1;
  t->Report(now, total);
  return 0;
}

// Worker: keeps the latest figures and posts one delivery when none is queued.
void CurlHttpClient::Transfer::Report(std::int64_t now, std::int64_t announced) {
  if (!onProgress) return;
  received.store(now);
  total.store(announced);
  // The figures are stored before the flag is tested, so a skipped post loses nothing. If 100, 200
  // and 300 bytes are reported before the loop runs the first post, that post delivers 300.
  if (progressQueued.exchange(true)) return;
  loop->Post([weak = weakSelf] {
    auto self = weak.lock();
    if (!self) return;
    // Cleared before the figures are read: a report that comes in after the read then queues a new
    // post instead of being lost.
    self->progressQueued.store(false);
    if (!self->finished) self->Deliver(self->received.load(), self->total.load());
  });
}

// Main thread.
void CurlHttpClient::Transfer::Deliver(std::int64_t now, std::int64_t announced) {
  // Drops repeats, including the closing report from Run when the last one already gave the full
  // size. The fields start at -1, so a first report of 0 and 0 still gets through.
  if (!onProgress || (now == reportedReceived && announced == reportedTotal)) return;
  reportedReceived = now;
  reportedTotal = announced;
  // An exception from the callback stops here. Otherwise it would leave the closure in Run before
  // the task is completed.
  try {
    onProgress(now, announced);
  } catch (...) {
    Console::LogException(std::current_exception());
  }
}

HttpResponse CurlHttpClient::Transfer::Perform() {
  HttpResponse response;
  // Leaves StatusCode as already read, so a refused answer such as 404 reports both the number and
  // the reason.
  auto fail = [&](std::string_view why) {
    response.Error = fmt::format("GET {} failed: {}", WithoutQuery(url), why);
    return response;
  };
  std::unique_ptr<CURL, EasyCleanup> curl(curl_easy_init());
  if (!curl) return fail("cannot start a transfer");
  // Done before connecting, so a folder that cannot be written fails without sending a request.
  if (file && !part.Create(*file, writeError)) return fail(writeError);

  char errorText[CURL_ERROR_SIZE] = {};
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);
  // Keeps libcurl from using signals for timeouts, which does not work with transfers on several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.ConnectTimeout.count()));
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(options.Timeout.count()));
  // Together with the next option: less than one byte per second throughout StallTimeout counts as
  // a stall.
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, static_cast<long>(options.StallTimeout.count()));
  // Refuses a body whose announced length is too large before it is read; OnData handles the
  // others.
  curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.MaxBytes));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Transfer::OnData);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
  curl_easy_setopt(c, CURLOPT_HEADERDATA, this);
  curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Transfer::OnProgress);
  curl_easy_setopt(c, CURLOPT_XFERINFODATA, this);
  // libcurl leaves the progress function off by default, and without it abort would go unnoticed
  // too.
  curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);

  CURLcode rc = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.StatusCode);
  if (rc != CURLE_OK) {
    // Preferred over libcurl's own text, which would only say that a callback failed.
    if (!writeError.empty()) return fail(writeError);
    if (rc == CURLE_FILESIZE_EXCEEDED) {
      return fail(fmt::format("the body is larger than {} bytes", options.MaxBytes));
    }
    return fail(errorText[0] ? errorText : curl_easy_strerror(rc));
  }
  // libcurl treats an error status as a successful transfer, so it is turned into a failure here,
  // before Commit can replace the destination.
  if (response.StatusCode < 200 || response.StatusCode >= 300) {
    return fail(fmt::format("the server answered {}", response.StatusCode));
  }
  if (file && !part.Commit(*file, writeError)) return fail(writeError);
  response.Succeeded = true;
  response.Body = std::move(body);
  return response;
}

void CurlHttpClient::Transfer::Run(std::unique_ptr<FrameLoop::ExternalWork> work,
                                   std::shared_ptr<Transfer> self) {
  HttpResponse response = Perform();
  // Removes what a failed download left before the result is posted, so the receiver finds no
  // partial file.
  part.Discard();
  const auto size = static_cast<std::int64_t>(bytes);
  // The order inside matters: the closing progress report comes first, then finished silences
  // posts still queued, and the task completes last.
  loop->Post([self, response = std::move(response), size]() mutable {
    if (response.Succeeded) self->Deliver(size, size);
    self->finished = true;
    self->completion.TrySetResult(std::move(response));
  });
  // The loop learns that this outside work is over only after its result is queued.
  work.reset();
  // Set last because Start joins a thread once this is true, and by now there is nothing left to
  // wait for but its exit.
  threadDone.store(true);
}

CurlHttpClient::CurlHttpClient(FrameLoop& loop) : loop_(loop) {
  // Runs once per process, even with clients constructed on several threads. A failure is
  // remembered, so later constructors throw as well.
  static const bool initialised = [] {
    return curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  }();
  if (!initialised) throw std::runtime_error("libcurl could not be initialised");
}

CurlHttpClient::~CurlHttpClient() {
  std::lock_guard lock(mutex_);
  // All workers are told to stop before the first join, so they wind down side by side.
  for (auto& transfer : transfers_) transfer->abort.store(true);
  for (auto& transfer : transfers_) {
    if (transfer->thread.joinable()) transfer->thread.join();
  }
}

Task<HttpResponse> CurlHttpClient::GetText(std::string url, HttpOptions options) {
  auto transfer = std::make_shared<Transfer>();
  transfer->url = std::move(url);
  transfer->options = options;
  return Start(std::move(transfer));
}

Task<HttpResponse> CurlHttpClient::Download(std::string url, std::filesystem::path file,
                                            HttpProgress onProgress, HttpOptions options) {
  auto transfer = std::make_shared<Transfer>();
  transfer->url = std::move(url);
  transfer->options = options;
  transfer->file = std::move(file);
  transfer->onProgress = std::move(onProgress);
  return Start(std::move(transfer));
}

Task<HttpResponse> CurlHttpClient::Start(std::shared_ptr<Transfer> transfer) {
  transfer->loop = &loop_;
  transfer->weakSelf = transfer;
  auto task = transfer->completion.GetTask();
  std::lock_guard lock(mutex_);
  // Joins finished threads whenever a new request starts. Erasing a transfer without the join
  // would destroy a joinable std::thread, which terminates the program.
  std::erase_if(transfers_, [](const std::shared_ptr<Transfer>& t) {
    if (!t->threadDone.load()) return false;
    t->thread.join();
    return true;
  });
  auto work = std::make_unique<FrameLoop::ExternalWork>(loop_);
  Transfer* raw = transfer.get();
  // The thread receives its own owning pointer, which keeps raw valid while Run executes.
  raw->thread = std::thread(&Transfer::Run, raw, std::move(work), transfer);
  transfers_.push_back(std::move(transfer));
  return task;
}

}  // namespace platform::net
