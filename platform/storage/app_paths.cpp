/*
 * Works out the data and content folders and creates the data folder on request. Environment
 * variables are read through a function argument, so a caller can supply its own values.
 */
#include "platform/storage/app_paths.hpp"

#include <cstdlib>
#include <stdexcept>

namespace platform::storage {

AppPaths::AppPaths(std::filesystem::path dataDir, std::filesystem::path contentDir)
    : dataDir_(std::move(dataDir)), contentDir_(std::move(contentDir)) {}

std::filesystem::path AppPaths::DefaultDataDir(const Environment& env) {
  // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / "bramblet";
  }
  // An empty HOME counts as unset; otherwise the result would be a path relative to the working
  // folder.
  if (auto home = env("HOME"); home && !home->empty()) {
    return std::filesystem::path(*home) / ".local" / "share" / "bramblet";
  }
  throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

std::filesystem::path AppPaths::DefaultContentDir() {
  std::error_code error;
  // On Linux this link names the running executable, so the content is found whatever the working
  // folder is.
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // Without the link, the path is relative to the working folder.
  if (error) return "content";
  return exe.parent_path() / "content";
}

std::optional<std::string> AppPaths::SystemEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // Unset gives none, while a variable set to nothing gives an empty text.
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

void AppPaths::EnsureDataDir() const {
  std::error_code error;
  std::filesystem::create_directories(dataDir_, error);
  // Confirms that the path really is a folder, whatever create_directories reported about an
  // existing entry.
  if (!error && !std::filesystem::is_directory(dataDir_, error)) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) {
    throw std::runtime_error("Cannot use the data folder " + dataDir_.string() + ": " +
                             error.message());
  }
}

}  // namespace platform::storage
