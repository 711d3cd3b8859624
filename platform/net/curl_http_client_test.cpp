/*
 * Runs the libcurl client against a real HTTP server on the loopback interface. A test registers
 * routes, starts a request and lets Await drive the loop until the task completes, then checks the
 * response, the files on disk and the progress reports. Failures are read from the response, as
 * the client does not throw for them.
 */
#include "platform/net/curl_http_client.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <iterator>

#include "platform/core/testing/test_loop.hpp"
#include "platform/net/loopback_http_server.hpp"

namespace platform::net {
namespace {

using Mode = LoopbackHttpServer::Mode;

class ScratchDir {
 public:
  ScratchDir() {
    // mkdtemp writes the chosen name into this string, so it has to be mutable.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "bramblet-http-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchDir() { std::filesystem::remove_all(path_); }
  std::filesystem::path operator/(const char* name) const { return path_ / name; }
  // Counts every entry in the folder, so a result of 1 proves that no temporary file remains
  // beside the archive.
  std::size_t FileCount() const {
    auto it = std::filesystem::directory_iterator(path_);
    return static_cast<std::size_t>(std::distance(begin(it), end(it)));
  }

 private:
  std::filesystem::path path_;
};

std::string Read(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class HttpTest : public testing::Test {
 protected:
  HttpResponse Await(Task<HttpResponse> task) {
    // The client posts its result to the loop, so the loop has to run for the task to complete.
    EXPECT_TRUE(loop_.RunUntil([&] { return task.IsCompleted(); }, 100'000));
    return task.Result();
  }

  TestLoop loop_;
  LoopbackHttpServer server_;
  // Declared last and so destroyed first: its destructor waits for worker threads that may still
  // post to loop_.
  CurlHttpClient http_{loop_};
};

TEST_F(HttpTest, GetsTextAndReportsFailuresInTheResponse) {
  server_.Serve("/info", {R"({"data":{}})"});
  server_.Serve("/error", {"boom", 500});
  // A repeated Content-Length is accepted when it agrees, refused when it does not.
  server_.Serve("/repeated", {"abcd", 200, Mode::Full, "Content-Length: 4\r\n"});
  // The server adds its own length of 4 for this body, so the answer announces both 4 and 2. The
  // lower case and the double space also exercise the header parsing.
  server_.Serve("/conflicting", {"abcd", 200, Mode::Full, "content-length:  2\r\n"});
  auto ok = Await(http_.GetText(server_.Url("/info")));
  EXPECT_TRUE(ok.Succeeded) << ok.Error;
  EXPECT_EQ(ok.StatusCode, 200);
  EXPECT_EQ(ok.Body, R"({"data":{}})");
  auto repeated = Await(http_.GetText(server_.Url("/repeated")));
  EXPECT_TRUE(repeated.Succeeded) << repeated.Error;
  EXPECT_EQ(repeated.Body, "abcd");

  struct Case {
    std::string url;
    std::string inError;
  };
  // An empty address leaves nothing between GET and failed, hence the two spaces expected there.
  // The file address is refused because libcurl is limited to http and https.
  for (const auto& [url, inError] :
       {Case{server_.Url("/error?token=secret"), "500"}, Case{server_.Url("/absent"), "404"},
        Case{"", "GET  failed"}, Case{"file:///etc/hostname", "file:///etc/hostname"},
        Case{server_.Url("/conflicting"), "conflicting Content-Length headers"}}) {
    auto failed = Await(http_.GetText(url));
    EXPECT_FALSE(failed.Succeeded) << url;
    EXPECT_NE(failed.Error.find(inError), std::string::npos) << failed.Error;
    // The first address carries this word in its query, which the message must leave out.
    EXPECT_EQ(failed.Error.find("secret"), std::string::npos) << failed.Error;
  }
}

TEST_F(HttpTest, DownloadsWithProgressOnTheMainThreadEndingAtTheTotal) {
  ScratchDir dir;
  // 3 << 20 is 3145728 bytes, far more than libcurl hands over in one call, so the body arrives in
  // many pieces.
  std::string body(3 << 20, 'z');
  server_.Serve("/archive.zip", {body});
  std::vector<std::pair<std::int64_t, std::int64_t>> reports;
  auto result = Await(http_.Download(server_.Url("/archive.zip"), dir / "archive.zip",
                                     [&](std::int64_t received, std::int64_t total) {
                                       EXPECT_TRUE(loop_.IsMainThread());
                                       reports.emplace_back(received, total);
                                     }));
  ASSERT_TRUE(result.Succeeded) << result.Error;
  EXPECT_TRUE(result.Body.empty());
  EXPECT_EQ(Read(dir / "archive.zip"), body);
  EXPECT_EQ(dir.FileCount(), 1u);
  ASSERT_FALSE(reports.empty());
  const auto size = static_cast<std::int64_t>(body.size());
  EXPECT_EQ(reports.back(), std::make_pair(size, size));
  for (std::size_t i = 1; i < reports.size(); ++i) {
    // Equal neighbours are allowed, since a new report may change the total alone.
    EXPECT_LE(reports[i - 1].first, reports[i].first);
  }
}

// Each case fails after the server has started answering; the earlier file must survive whole
// and no partial file may stay behind.
TEST_F(HttpTest, AFailedDownloadLeavesTheEarlierFile) {
  ScratchDir dir;
  // The unnamed stream closes at the end of the statement, so the text is on file before the first
  // download.
  std::ofstream(dir / "archive.zip") << "good archive";
  // The server announces 1048576 bytes but closes after 524288, so the transfer ends short.
  server_.Serve("/cut", {std::string(1 << 20, 'c'), 200, Mode::CutMidway});
  server_.Serve("/hang", {std::string(1000, 'h'), 200, Mode::Hang});
  server_.Serve("/big", {std::string(5000, 'b')});
  server_.Serve("/missing", {"gone", 404});
  HttpOptions quick;
  // The hanging route sends headers and no body. This limit ends the wait long before the default
  // stall limit of 30 seconds.
  quick.Timeout = std::chrono::milliseconds(300);
  HttpOptions small;
  // The 5000 byte body goes over this limit, although it would pass under the default one.
  small.MaxBytes = 4096;
  struct Case {
    const char* path;
    HttpOptions options;
    const char* inError;
  };
  for (const auto& [path, options, inError] :
       {Case{"/cut", {}, "/cut"}, Case{"/hang", quick, "timed out"},
        Case{"/big", small, "larger than 4096"}, Case{"/missing", {}, "404"}}) {
    auto result = Await(http_.Download(server_.Url(path), dir / "archive.zip", nullptr, options));
    EXPECT_FALSE(result.Succeeded) << path;
    EXPECT_NE(result.Error.find(inError), std::string::npos) << result.Error;
    EXPECT_EQ(Read(dir / "archive.zip"), "good archive") << path;
    EXPECT_EQ(dir.FileCount(), 1u) << path;
  }
}

TEST_F(HttpTest, ADownloadIntoAMissingFolderFails) {
  server_.Serve("/a", {"a"});
  auto result = Await(http_.Download(server_.Url("/a"), "/nonexistent-folder/a", nullptr));
  EXPECT_FALSE(result.Succeeded);
  EXPECT_NE(result.Error.find("cannot create"), std::string::npos) << result.Error;
  // The temporary file is created before connecting, so the failure must come before any request
  // reaches the server.
  EXPECT_EQ(server_.Requests("/a"), 0);
}

}  // namespace
}  // namespace platform::net
