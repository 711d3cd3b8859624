#include "platform/storage/app_paths.hpp"

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace platform::storage {
std::optional<std::string> FlagValue(std::span<const std::string_view> args, std::size_t& i,
                                     std::string_view flag) {
  std::string_view arg = args[i];
  if (arg == flag) {
    if (i + 1 >= args.size()) throw std::invalid_argument(std::string(flag) + " needs a value");
    return std::string(args[++i]);
  }
  if (arg.size() > flag.size() && arg.starts_with(flag) && arg[flag.size()] == '=') {
    return std::string(arg.substr(flag.size() + 1));
  }
  return std::nullopt;
}

AppPaths::AppPaths(std::filesystem::path dataDir, std::filesystem::path contentDir)
    : dataDir_(std::move(dataDir)), contentDir_(std::move(contentDir)) {}

AppPaths AppPaths::FromArguments(std::span<const std::string_view> args) {
  std::optional<std::string> data;
  std::optional<std::string> content;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (auto value = FlagValue(args, i, kDataDirFlag)) {
      data = std::move(value);
    } else if (auto contentValue = FlagValue(args, i, kContentDirFlag)) {
      content = std::move(contentValue);
    }
  }
  return AppPaths(data ? std::filesystem::path(*data) : DefaultDataDir(),
                  content ? std::filesystem::path(*content) : DefaultContentDir());
}

AppPaths AppPaths::FromCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return FromArguments(args);
}

std::filesystem::path AppPaths::DefaultDataDir(const Environment& env) {
  // The XDG base-directory rules ignore a relative XDG_DATA_HOME.
  if (auto xdg = env("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute()) {
    return std::filesystem::path(*xdg) / "bramblet";
  }
  if (auto home = env("HOME"); home && !home->empty()) {
    return std::filesystem::path(*home) / ".local" / "share" / "bramblet";
  }
  throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; pass --data-dir");
}

std::filesystem::path AppPaths::DefaultContentDir() {
  std::error_code error;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "content";
  return exe.parent_path() / "content";
}

std::optional<std::string> AppPaths::SystemEnvironment(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string(value);
}

void AppPaths::EnsureDataDir() const { std::filesystem::create_directories(dataDir_); }

}  // namespace platform::storage
