#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error, Exception };

// The engine console: one process-wide log that any thread may write to, errors and exceptions to
// standard error, the rest to standard output. Messages keep any markup they carry
// ("<color=#FF0000>...</color>"); the console does not interpret it.
class Console {
 public:
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  static void LogException(const std::exception& e);
  static void LogException(std::exception_ptr e);
  static void Write(LogLevel level, std::string_view text);
};

// Collects every console entry written while it lives (for tests). Entries from any thread.
class ConsoleCapture {
 public:
  struct Entry {
    LogLevel level;
    std::string text;
  };

  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  std::vector<Entry> Entries() const;
  std::vector<std::string> Texts(LogLevel level) const;
  bool Contains(std::string_view fragment) const;
  void Clear();

 private:
  friend class Console;
  void Add(LogLevel level, std::string_view text);

  mutable std::mutex mutex_;
  std::vector<Entry> entries_;
};

}  // namespace platform
