#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform::storage {

// Assets loaded by path under the content's Resources folder. A path names an asset without its
// file extension ("GameConfigs/QorraConfig", "BlueprintData/Gameplay/LevelData"):
//   text asset      <path>.txt, <path>.csv or <path>.json (the first that exists), as written
//   settings asset  <path>.json, parsed
//   prefab          <path>.prefab, a JSON object tree
// A missing asset gives nothing; a path that would leave the folder throws PathEscapeError; a
// settings asset or prefab that is not valid JSON throws std::runtime_error "<file>: <problem>".
class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }

  std::optional<std::string> LoadText(std::string_view path) const;
  std::optional<nlohmann::json> LoadSettings(std::string_view path) const;
  std::optional<nlohmann::json> LoadPrefab(std::string_view path) const;

 private:
  std::optional<std::string> Read(std::string_view path, std::string_view extension) const;

  std::filesystem::path root_;
};

}  // namespace platform::storage
