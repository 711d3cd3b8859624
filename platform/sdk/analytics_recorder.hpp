#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/frame_loop.hpp"
#include "platform/sdk/analytics_log.hpp"
#include "platform/sdk/call_journal.hpp"

namespace platform::sdk {

// What a simulated analytics SDK was told: every call goes to its journal; what it reports
// (events, user data, revenue) also goes to its JSON lines file (see AnalyticsLog).
class AnalyticsRecorder {
 public:
  AnalyticsRecorder(const std::filesystem::path& dataDir, std::string_view sdk, FrameLoop& loop)
      : log_(dataDir, sdk, loop) {}

  // A set-up call: journal only.
  void Record(const char* call, Json args = Json::object()) {
    journal_.Record(call, std::move(args));
  }
  void Report(const char* call, Json args) {
    log_.Append(call, args);
    journal_.Record(call, std::move(args));
  }

  const CallJournal& Journal() const { return journal_; }
  const std::filesystem::path& LogPath() const { return log_.Path(); }

 private:
  CallJournal journal_;
  AnalyticsLog log_;
};

}  // namespace platform::sdk
