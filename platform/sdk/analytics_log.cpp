/*
 * Appends each reported call to a file as one JSON line, opening the file on the first write and
 * giving up for good if that fails.
 */
#include "platform/sdk/analytics_log.hpp"

#include <system_error>

#include "platform/core/console.hpp"

namespace platform::sdk {

AnalyticsLog::AnalyticsLog(const std::filesystem::path& dataDir, std::string_view sdk,
                           FrameLoop& loop)
    : loop_(loop) {
  // An empty path_ is the sign that logging is off, which Append checks first.
  if (!dataDir.empty()) path_ = dataDir / "analytics" / (std::string(sdk) + ".jsonl");
}

void AnalyticsLog::Append(std::string_view call, const Json& args) {
  if (path_.empty()) return;
  Json line = Json::object();
  line["time"] = loop_.IsMainThread() ? Json(loop_.RealtimeMilliseconds() / 1000.0) : Json();
  line["call"] = call;
  // Copied after the fixed keys, so an argument named "time" or "call" would overwrite them.
  for (const auto& [key, value] : args.items()) line[key] = value;
  // `replace` substitutes invalid UTF-8, where the default handler would throw.
  const std::string text = line.dump(-1, ' ', false, Json::error_handler_t::replace);

  std::lock_guard lock(mutex_);
  if (failed_) return;
  if (!out_.is_open()) {
    std::error_code error;
    // The error is dropped because a missing folder makes the open below fail, and that is
    // reported.
    std::filesystem::create_directories(path_.parent_path(), error);
    out_.open(path_, std::ios::app | std::ios::binary);
    if (!out_) {
      failed_ = true;  // reported once, not on every call
      Console::LogError("Cannot write analytics to " + path_.string());
      return;
    }
  }
  out_ << text << '\n';
  out_.flush();
}

}  // namespace platform::sdk
