/*
 * Reads zip archives through libzip. The constructor opens the file and lists its entries once;
 * reads then go by the index kept in that list, so an entry should come from the same archive
 * object. Failures turn into ZipError with the archive's path in the text, and unique_ptr deleters
 * release the libzip handles on each way out, exceptions included.
 */
#include "platform/storage/zip_archive.hpp"

#include <fmt/format.h>
#include <zip.h>

#include <memory>

#include "platform/storage/utf8.hpp"

namespace platform::storage {
namespace {

// When zip_open fails there is no archive to ask, so the text comes from a temporary error object.
// It is copied before zip_error_fini releases that object.
std::string ErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

struct FileCloser {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

}  // namespace

ZipArchive::ZipArchive(const std::filesystem::path& file) : file_(file) {
  int code = 0;
  // ZIP_CHECKCONS adds consistency checks, so a malformed archive is refused here and not at a
  // later read.
  archive_.reset(zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
  if (!archive_) {
    throw ZipError(fmt::format("Cannot open archive {}: {}", file.string(), ErrorText(code)));
  }
  zip_int64_t count = zip_get_num_entries(archive_.get(), 0);
  entries_.reserve(static_cast<std::size_t>(count));
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive_.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS, &stat) !=
            0 ||
        (stat.valid & ZIP_STAT_NAME) == 0) {
      std::string why = zip_strerror(archive_.get());
      throw ZipError(fmt::format("Cannot read entry {} of {}: {}", i, file.string(), why));
    }
    // An entry without a stated size is listed as 0; ReadBytes still caps what it really expands
    // to.
    entries_.push_back(
        {stat.name, (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0, static_cast<std::uint64_t>(i)});
  }
}

ZipArchive::~ZipArchive() = default;

// Closes the archive without writing anything back.
void ZipArchive::Discard::operator()(::zip* archive) const { zip_discard(archive); }

std::string ZipArchive::ReadBytes(const ZipEntry& entry, std::uint64_t maxBytes) const {
  auto tooLarge = [&] {
    return ZipError(fmt::format("Entry {} of {} is larger than {} bytes", entry.Name,
                                file_.string(), maxBytes));
  };
  // Refuses by the stated size before any unpacking, which also bounds the reserve below by
  // maxBytes.
  if (entry.Size > maxBytes) throw tooLarge();
  std::unique_ptr<zip_file_t, FileCloser> in(zip_fopen_index(archive_.get(), entry.Index, 0));
  if (!in) {
    throw ZipError(fmt::format("Cannot read entry {} of {}: {}", entry.Name, file_.string(),
                               zip_strerror(archive_.get())));
  }
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(entry.Size));
  char buffer[64 * 1024];
  while (true) {
    zip_int64_t n = zip_fread(in.get(), buffer, sizeof buffer);
    if (n < 0) {
      throw ZipError(fmt::format("Entry {} of {} is damaged: {}", entry.Name, file_.string(),
                                 zip_file_strerror(in.get())));
    }
    if (n == 0) break;
    // The stated size may lie; the cap holds for what the data really expand to.
    if (bytes.size() + static_cast<std::uint64_t>(n) > maxBytes) throw tooLarge();
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  return bytes;
}

std::string ZipArchive::ReadText(const ZipEntry& entry, std::uint64_t maxBytes) const {
  // The cap is applied before the mark is removed, so its three bytes count towards maxBytes.
  std::string text = ReadBytes(entry, maxBytes);
  StripByteOrderMark(text);
  return text;
}

}  // namespace platform::storage
