/*
 * Sends each log entry first to the live captures and then to one of two spdlog loggers, chosen by
 * level. The loggers and the capture list sit in one process-wide state, created on first use.
 * Captures register themselves there for their lifetime. Locks are taken in one order, the state's
 * mutex and then the capture's.
 */
#include "platform/core/console.hpp"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdlib>

namespace platform {
namespace {

struct ConsoleState {
  std::mutex mutex;
  std::vector<ConsoleCapture*> captures;
  // Errors go to standard error, everything else to standard output.
  std::shared_ptr<spdlog::logger> out;
  std::shared_ptr<spdlog::logger> errors;

  ConsoleState() {
    out = spdlog::stdout_color_mt("console");
    errors = spdlog::stderr_color_mt("console errors");
    for (auto* logger : {out.get(), errors.get()}) {
      logger->set_pattern("%^[%l]%$ %v");
      // Tests capture what they need; a quiet console keeps their output readable.
      if (const char* level = std::getenv("BRAMBLET_CONSOLE_LEVEL")) {
        // Set on the loggers alone, so a level that silences the console still lets captures
        // receive the entry.
        logger->set_level(spdlog::level::from_str(level));
      }
    }
  }
};

ConsoleState& State() {
  // A function-local static is initialised once even when several threads log first together; a
  // second ConsoleState would register the same spdlog names again, which throws.
  static ConsoleState state;
  return state;
}

}  // namespace

void Console::Log(std::string_view text) { Write(LogLevel::Info, text); }
void Console::LogWarning(std::string_view text) { Write(LogLevel::Warning, text); }
void Console::LogError(std::string_view text) { Write(LogLevel::Error, text); }

void Console::LogException(const std::exception& e) { Write(LogLevel::Exception, e.what()); }

void Console::LogException(std::exception_ptr e) {
  try {
    // Rethrowing is the way to reach the object behind the pointer, so e must hold an exception.
    std::rethrow_exception(e);
  } catch (const std::exception& ex) {
    LogException(ex);
  } catch (...) {
    Write(LogLevel::Exception, "unknown exception");
  }
}

void Console::Write(LogLevel level, std::string_view text) {
  auto& state = State();
  {
    // Held while the captures are called, so none can be destroyed halfway through Add; released
    // before the slower console output.
    std::lock_guard lock(state.mutex);
    for (auto* capture : state.captures) capture->Add(level, text);
  }
  switch (level) {
    case LogLevel::Info:
      // The text goes in as an argument, so braces inside it are not read as format fields.
      state.out->info("{}", text);
      break;
    case LogLevel::Warning:
      state.out->warn("{}", text);
      break;
    case LogLevel::Error:
      state.errors->error("{}", text);
      break;
    case LogLevel::Exception:
      state.errors->critical("{}", text);
      break;
  }
}

ConsoleCapture::ConsoleCapture() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.captures.push_back(this);
}

ConsoleCapture::~ConsoleCapture() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  // Waits for a Write that is still delivering; once erased, no thread can reach this capture.
  std::erase(state.captures, this);
}

void ConsoleCapture::Add(LogLevel level, std::string_view text) {
  std::lock_guard lock(mutex_);
  entries_.push_back({level, std::string(text)});
}

std::vector<ConsoleCapture::Entry> ConsoleCapture::Entries() const {
  std::lock_guard lock(mutex_);
  return entries_;
}

std::vector<std::string> ConsoleCapture::Texts(LogLevel level) const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> texts;
  for (const auto& e : entries_) {
    if (e.level == level) texts.push_back(e.text);
  }
  return texts;
}

bool ConsoleCapture::Contains(std::string_view fragment) const {
  std::lock_guard lock(mutex_);
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.text.find(fragment) != std::string::npos; });
}

void ConsoleCapture::Clear() {
  std::lock_guard lock(mutex_);
  entries_.clear();
}

}  // namespace platform
