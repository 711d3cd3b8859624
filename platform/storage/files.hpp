#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

// Whole-file reads and writes.

// The file's bytes, or nothing when it cannot be read (missing, no permission, not a file).
std::optional<std::string> ReadFile(const std::filesystem::path& path);
// Reads the file into `bytes`; empty on success, else why it cannot be read ("No such file or
// directory", "is a folder, not a file").
std::string ReadFileInto(const std::filesystem::path& path, std::string& bytes);
// The file's bytes; throws std::runtime_error "<path>: <why>" when it cannot be read.
std::string ReadFileOrThrow(const std::filesystem::path& path);

// Replaces the file with `bytes` so that a crash at any moment leaves either the old or the new
// content: writes a temporary file beside it, flushes it to disk and renames it into place.
// Throws std::system_error on failure (the old file is then untouched).
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Flushes the folder entry of a rename or create to disk.
void SyncDirectory(const std::filesystem::path& directory);

}  // namespace platform::storage
