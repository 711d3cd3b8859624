#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform::storage {

// Where the game keeps the player's data and where it finds its content.
//   data folder:    --data-dir, else $XDG_DATA_HOME/bramblet, else ~/.local/share/bramblet
//   content folder: --content-dir, else "content" beside the executable
class AppPaths {
 public:
  AppPaths(std::filesystem::path dataDir, std::filesystem::path contentDir);

  // The defaults, from the environment (`getenv` by default).
  using Environment = std::function<std::optional<std::string>(const char* name)>;
  static std::filesystem::path DefaultDataDir(const Environment& env = SystemEnvironment);
  static std::filesystem::path DefaultContentDir();
  static std::optional<std::string> SystemEnvironment(const char* name);

  const std::filesystem::path& DataDir() const { return dataDir_; }
  const std::filesystem::path& ContentDir() const { return contentDir_; }
  // content/Resources: text and settings assets and prefabs loaded by path.
  std::filesystem::path ResourcesDir() const { return contentDir_ / "Resources"; }
  // content/StreamingAssets: files shipped as they are.
  std::filesystem::path StreamingAssetsDir() const { return contentDir_ / "StreamingAssets"; }

  // Creates the data folder when it is missing; throws std::runtime_error naming it and the
  // cause when it cannot (a file in its place, no permission).
  void EnsureDataDir() const;

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path contentDir_;
};

}  // namespace platform::storage
