#pragma once

#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace platform::storage {

// Thrown when a relative path would lead outside the folder it is meant for.
class PathEscapeError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// `root` / `relative`, refusing (PathEscapeError) an empty or absolute path, a ".." step, and a
// path that leaves `root` through a symbolic link.
std::filesystem::path ResolveInside(const std::filesystem::path& root, std::string_view relative);

}  // namespace platform::storage
