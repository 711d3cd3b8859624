#pragma once

#include <filesystem>
#include <string>

namespace platform::storage {

// The MD5 digest of the file's bytes as 32 upper-case hexadecimal digits. Throws
// std::runtime_error when the file cannot be read. MD5 detects damage, not tampering.
std::string Md5HexOfFile(const std::filesystem::path& file);

}  // namespace platform::storage
