/*
 * Reads and writes whole files through POSIX descriptors held by a small owner class. ReadFileInto
 * does the reading and reports a problem as text, which its two wrappers turn into an empty
 * optional or an exception. Writing fills and flushes a temporary file, renames it over the target
 * and then flushes the folder.
 */
#include "platform/storage/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace platform::storage {
namespace {

[[noreturn]] void ThrowErrno(const std::string& what, const std::filesystem::path& path) {
  throw std::system_error(errno, std::generic_category(), what + " " + path.string());
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

}  // namespace

std::string ReadFileInto(const std::filesystem::path& path, std::string& bytes) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat info {};
  // A failed open skips fstat, so errno still belongs to the call that failed.
  if (fd.Get() < 0 || ::fstat(fd.Get(), &info) != 0) return std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  // One read of the whole file: tables of several megabytes are read this way at start-up.
  bytes.resize(static_cast<std::size_t>(info.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::read(fd.Get(), bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::strerror(errno);
    if (n == 0) break;  // shrunk while being read
    done += static_cast<std::size_t>(n);
  }
  // Drops the unread tail: if 10 bytes were expected and 6 came, the result has 6.
  bytes.resize(done);
  return {};
}

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::string bytes;
  if (!ReadFileInto(path, bytes).empty()) return std::nullopt;
  return bytes;
}

std::string ReadFileOrThrow(const std::filesystem::path& path) {
  std::string bytes;
  if (const std::string problem = ReadFileInto(path, bytes); !problem.empty()) {
    throw std::runtime_error(path.string() + ": " + problem);
  }
  return bytes;
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  // The temporary file shares the target's folder because rename cannot cross filesystems. mkstemp
  // replaces the X characters in place, so temp then holds the real name.
  std::string temp = path.string() + ".tmp-XXXXXX";
  FileDescriptor fd(::mkstemp(temp.data()));
  if (fd.Get() < 0) ThrowErrno("Cannot create a temporary file for", path);
  try {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      // A write may be partial: after 60 of 100 bytes, data moves on by 60 and left is 40.
      ssize_t written = ::write(fd.Get(), data, left);
      if (written < 0) {
        if (errno == EINTR) continue;
        ThrowErrno("Cannot write", temp);
      }
      data += written;
      left -= static_cast<std::size_t>(written);
    }
    // Must come before the rename, or a crash could leave the new name on incomplete content.
    if (::fsync(fd.Get()) != 0) ThrowErrno("Cannot flush", temp);
    // Release gives up ownership first, so the destructor does not close the descriptor again.
    if (::close(fd.Release()) != 0) ThrowErrno("Cannot close", temp);
    if (::rename(temp.c_str(), path.c_str()) != 0) ThrowErrno("Cannot replace", path);
  } catch (...) {
    ::unlink(temp.c_str());
    throw;
  }
  // A bare file name has an empty parent path, which stands for the current folder.
  SyncDirectory(path.parent_path().empty() ? "." : path.parent_path());
}

void SyncDirectory(const std::filesystem::path& directory) {
  FileDescriptor fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() < 0 || ::fsync(fd.Get()) != 0) ThrowErrno("Cannot flush folder", directory);
}

}  // namespace platform::storage
