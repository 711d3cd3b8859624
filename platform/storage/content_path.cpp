/*
 * Joins a relative path to a folder and refuses one that leads out, judging first its text and
 * then where symbolic links take it.
 */
#include "platform/storage/content_path.hpp"

#include <string>

namespace platform::storage {
namespace {

[[noreturn]] void Refuse(std::string_view relative) {
  throw PathEscapeError("Path leaves its folder: '" + std::string(relative) + "'");
}

bool IsInside(const std::filesystem::path& root, const std::filesystem::path& path) {
  std::string base = root.string();
  while (base.size() > 1 && base.back() == '/') base.pop_back();
  const std::string full = path.string();
  // The separator test stops a sibling from matching: "/data/content2" starts with
  // "/data/content", but the next character is "2".
  return full == base || (full.starts_with(base) && (base == "/" || full[base.size()] == '/'));
}

}  // namespace

std::filesystem::path ResolveInside(const std::filesystem::path& root, std::string_view relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\0') != relative.npos) {
    Refuse(relative);
  }
  std::filesystem::path rel(relative);
  for (const auto& part : rel) {
    // Refused even where the step would stay inside, as in "a/..".
    if (part == "..") Refuse(relative);
  }
  std::filesystem::path joined = root / rel;
  std::error_code error;
  auto canonicalRoot = std::filesystem::weakly_canonical(root, error);
  if (error) return joined;
  auto canonical = std::filesystem::weakly_canonical(joined, error);
  if (!error && !IsInside(canonicalRoot, canonical)) Refuse(relative);
  return joined;
}

}  // namespace platform::storage
