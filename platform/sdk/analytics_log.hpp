#pragma once

#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/call_journal.hpp"

namespace platform::sdk {

// What a simulated analytics SDK reported, appended to `<data-dir>/analytics/<sdk>.jsonl`, one
// JSON object a line, so a person can read what the game sent:
//   {"time":12.5,"call":"LogEvent","name":"level_start","parameters":{"level":3}}
// "time" is the frame loop's real time in seconds (null for a call made off the main thread).
// Each line is flushed at once. With no data folder nothing is written.
class AnalyticsLog {
 public:
  AnalyticsLog(const std::filesystem::path& dataDir, std::string_view sdk, FrameLoop& loop);

  // The members of `args` follow "time" and "call".
  void Append(std::string_view call, const Json& args);

  // Empty with no data folder.
  const std::filesystem::path& Path() const noexcept { return path_; }

 private:
  FrameLoop& loop_;
  std::filesystem::path path_;
  std::mutex mutex_;
  std::ofstream out_;
  bool failed_ = false;
};

}  // namespace platform::sdk
