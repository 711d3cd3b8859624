/*
 * Finds an asset by adding an extension to its path, resolving the result against the root and
 * reading it if it is a regular file. Text comes back unparsed, while settings and prefabs go
 * through ParseFileJson with the full file name for its error messages.
 */
#include "platform/storage/resources.hpp"

#include <string>

#include "platform/storage/content_path.hpp"
#include "platform/storage/file_json.hpp"
#include "platform/storage/files.hpp"

namespace platform::storage {

Resources::Resources(std::filesystem::path root) : root_(std::move(root)) {}

std::optional<std::string> Resources::Read(std::string_view path,
                                           std::string_view extension) const {
  std::string file(path);
  // Appended as text, so a dot in the name survives: "a.b" becomes "a.b.json".
  file += extension;
  auto resolved = ResolveInside(root_, file);
  std::error_code error;
  // With an error code, a missing file gives false here instead of an exception.
  if (!std::filesystem::is_regular_file(resolved, error)) return std::nullopt;
  return ReadFile(resolved);
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
  for (std::string_view extension : {".txt", ".csv", ".json"}) {
    if (auto text = Read(path, extension)) return text;
  }
  return std::nullopt;
}

std::optional<nlohmann::json> Resources::LoadSettings(std::string_view path) const {
  auto text = Read(path, ".json");
  if (!text) return std::nullopt;
  return ParseFileJson(*text, (root_ / (std::string(path) + ".json")).string());
}

std::optional<nlohmann::json> Resources::LoadPrefab(std::string_view path) const {
  auto text = Read(path, ".prefab");
  if (!text) return std::nullopt;
  return ParseFileJson(*text, (root_ / (std::string(path) + ".prefab")).string());
}

}  // namespace platform::storage
