/*
 * Starts the program as a separate process, waits for it and reports how it ended. The argument
 * and environment strings are built first, then the null-terminated pointer arrays into them, and
 * all stay alive until posix_spawn has returned. Exit status and memory use come from the wait,
 * and the error log is read only once the child is gone. Failure then turns the result into a
 * message, which is empty for exit code 0.
 */
#include "bench/program_play.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace bench {
namespace {

// The environment of this process with the console level replaced.
std::vector<std::string> ChildEnvironment() {
  constexpr std::string_view kLevel = "BRAMBLET_CONSOLE_LEVEL=";
  std::vector<std::string> env;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    // The prefix ends in "=", so a variable whose longer name merely starts the same way is kept.
    if (std::strncmp(*entry, kLevel.data(), kLevel.size()) != 0) env.emplace_back(*entry);
  }
  // RunWithQuietConsole may have set the level to "off" here; inherited, that would silence the
  // reason for a failure.
  env.emplace_back(std::string(kLevel) + "error");
  return env;
}

// The pointers lead into the strings' own buffers, so `strings` must outlive the result and stay
// unchanged. The final null ends the array for posix_spawn.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (auto& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Blank lines are passed over; a file that is empty or cannot be opened gives an empty string.
std::string LastLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line, last;
  while (std::getline(in, line)) {
    if (!line.empty()) last = line;
  }
  return last;
}

class FileActions {
 public:
  FileActions() { posix_spawn_file_actions_init(&actions_); }
  ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
  // A copy would destroy the same actions twice.
  FileActions(const FileActions&) = delete;
  FileActions& operator=(const FileActions&) = delete;
  posix_spawn_file_actions_t* Get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_;
};

}  // namespace

ChildRun PlayInChild(const std::filesystem::path& scenario, const std::filesystem::path& dataDir,
                     const std::filesystem::path& errorLog) {
  std::vector<std::string> argv{
      BRAMBLET_PROGRAM,     "--headless", "--ads",          "off",    "--content-dir",
      BRAMBLET_CONTENT_DIR, "--data-dir", dataDir.string(), "--play", scenario.string()};
  std::vector<std::string> env = ChildEnvironment();
  std::vector<char*> argvPointers = Pointers(argv);
  std::vector<char*> envPointers = Pointers(env);
  FileActions actions;
  posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(actions.Get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  // Truncating matters when runs share one log: the last line then cannot come from an earlier
  // run.
  posix_spawn_file_actions_addopen(actions.Get(), STDERR_FILENO, errorLog.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);

  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  // posix_spawn returns its error number instead of setting errno.
  if (const int error = posix_spawn(&pid, argvPointers[0], actions.Get(), nullptr,
                                    argvPointers.data(), envPointers.data())) {
    throw std::system_error(error, std::generic_category(), "cannot start " + argv[0]);
  }
  int status = 0;
  rusage usage{};
  // A signal can interrupt the wait, which is then repeated. The usage is this child's own, not a
  // maximum over earlier children.
  while (wait4(pid, &status, 0, &usage) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "wait4");
  }
  ChildRun run;
  run.milliseconds =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // A child killed by signal 9 gives 137.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  run.peakResidentKb = usage.ru_maxrss;  // kilobytes on Linux
  run.lastError = LastLine(errorLog);
  return run;
}

std::string Failure(const ChildRun& run) {
  if (run.exitCode == 0) return {};
  return "the program exited with " + std::to_string(run.exitCode) + ": " + run.lastError;
}

}  // namespace bench
