#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

struct zip;

namespace platform::storage {

class ZipError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ZipEntry {
  std::string Name;     // full path inside the archive, "/"-separated
  std::uint64_t Size;   // uncompressed size as the archive states it
  std::uint64_t Index;  // position in the archive
};

// A zip archive opened for reading. Entries are read whole into memory, never extracted to disk,
// and each read is capped so that a small archive cannot expand into an unbounded amount of
// memory. Not thread-safe: one owner at a time.
class ZipArchive {
 public:
  static constexpr std::uint64_t kDefaultMaxEntryBytes = 64ull << 20;

  // Throws ZipError when the file is missing or is not a sound archive.
  explicit ZipArchive(const std::filesystem::path& file);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  // In archive order.
  const std::vector<ZipEntry>& Entries() const { return entries_; }

  // The entry's bytes. Throws ZipError when it is larger than `maxBytes` (whatever its header
  // says) or its data are damaged.
  std::string ReadBytes(const ZipEntry& entry,
                        std::uint64_t maxBytes = kDefaultMaxEntryBytes) const;
  // The entry as UTF-8 text, without a leading byte-order mark.
  std::string ReadText(const ZipEntry& entry, std::uint64_t maxBytes = kDefaultMaxEntryBytes) const;

 private:
  struct Discard {
    void operator()(::zip* archive) const;
  };
  std::filesystem::path file_;
  std::unique_ptr<::zip, Discard> archive_;
  std::vector<ZipEntry> entries_;
};

}  // namespace platform::storage
