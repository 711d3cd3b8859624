/*
 * Takes an exclusive flock on a lock file in the data folder without waiting, and keeps the
 * descriptor open as the claim. Closing the descriptor releases the lock; the file itself stays on
 * disk, so its mere presence does not mean the folder is in use.
 */
#include "platform/storage/data_dir_lock.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace platform::storage {

DataDirLock::DataDirLock(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / kFileName;
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    throw std::runtime_error(
        fmt::format("Cannot lock the data folder {}: {}", dataDir.string(), std::strerror(errno)));
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    // Saved first because close may overwrite errno.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    if (error == EWOULDBLOCK) {
      throw std::runtime_error(fmt::format(
          "Another copy of the game is running on the data folder {}; close it first, or pass "
          "another --data-dir",
          dataDir.string()));
    }
    throw std::runtime_error(
        fmt::format("Cannot lock the data folder {}: {}", dataDir.string(), std::strerror(error)));
  }
}

DataDirLock::~DataDirLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform::storage
