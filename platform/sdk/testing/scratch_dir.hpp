/*
 * Gives a test its own folder on disk, with helpers to write files into it and read them back by
 * line. The constructor makes the folder and the destructor removes it.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform::sdk {

// A fresh, empty folder for one test (a data folder), removed with everything in it at the end.
class ScratchDir {
 public:
  ScratchDir() {
    static std::atomic<int> counter{0};
    // The process id separates test programs running at once, and the counter separates folders
    // within one program.
    path_ = std::filesystem::temp_directory_path() /
            ("bramblet-sdk-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    // A crashed run with the same process id may have left its folder behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchDir() {
    std::error_code error;
    // The error-code overload reports failure without throwing, which in a destructor would end
    // the program.
    std::filesystem::remove_all(path_, error);
  }
  // A copy would remove the folder while the original still uses it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }

  void Write(const std::filesystem::path& relative, std::string_view content) const {
    std::filesystem::create_directories((path_ / relative).parent_path());
    std::ofstream(path_ / relative, std::ios::binary) << content;
  }

  // An absent file gives no lines.
  std::vector<std::string> Lines(const std::filesystem::path& relative) const {
    std::ifstream in(path_ / relative);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace platform::sdk
