#pragma once

#include <filesystem>
#include <string_view>

namespace platform::storage {

// An exclusive claim on the data folder for as long as the object lives, so two running copies
// of the game never write the same preferences and records. The claim is an advisory lock on
// the file kFileName in the folder; the system drops it when the process ends, however it ends.
class DataDirLock {
 public:
  static constexpr std::string_view kFileName = ".bramblet.lock";

  // Throws std::runtime_error when another process (or another lock in this one) holds the
  // folder, or when the lock file cannot be opened; the message names the folder.
  explicit DataDirLock(const std::filesystem::path& dataDir);
  ~DataDirLock();
  DataDirLock(const DataDirLock&) = delete;
  DataDirLock& operator=(const DataDirLock&) = delete;

 private:
  int fd_ = -1;
};

}  // namespace platform::storage
