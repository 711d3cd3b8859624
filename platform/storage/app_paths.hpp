#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform::storage {

// The value of `flag` when args[i] is that flag ("--flag value", moving i to the value, or
// "--flag=value"); none for any other argument. A flag without its value throws
// std::invalid_argument.
std::optional<std::string> FlagValue(std::span<const std::string_view> args, std::size_t& i,
                                     std::string_view flag);

// Where the game keeps the player's data and where it finds its content.
//   data folder:    --data-dir, else $XDG_DATA_HOME/bramblet, else ~/.local/share/bramblet
//   content folder: --content-dir, else "content" beside the executable
class AppPaths {
 public:
  static constexpr std::string_view kDataDirFlag = "--data-dir";
  static constexpr std::string_view kContentDirFlag = "--content-dir";

  AppPaths(std::filesystem::path dataDir, std::filesystem::path contentDir);

  // Reads "--data-dir <dir>" / "--data-dir=<dir>" and the same for "--content-dir"; other
  // arguments are left to the caller. A flag without a value throws std::invalid_argument.
  static AppPaths FromArguments(std::span<const std::string_view> args);
  static AppPaths FromCommandLine(int argc, const char* const* argv);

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

  // Creates the data folder when it is missing.
  void EnsureDataDir() const;

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path contentDir_;
};

}  // namespace platform::storage
