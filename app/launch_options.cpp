#include "app/launch_options.hpp"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/storage/app_paths.hpp"

namespace app {
namespace {

using platform::storage::AppPaths;
using platform::storage::FlagValue;

int FrameCount(const std::string& text) {
  int frames = 0;
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, frames);
  if (error != std::errc() || rest != end || frames < 1) {
    throw std::invalid_argument("--frames needs a number of frames of 1 or more, not '" + text +
                                "'");
  }
  return frames;
}

}  // namespace

LaunchOptions LaunchOptions::Parse(std::span<const std::string_view> args) {
  LaunchOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--headless") {
      options.headless = true;
    } else if (auto frames = FlagValue(args, i, "--frames")) {
      options.frames = FrameCount(*frames);
    } else if (auto ads = FlagValue(args, i, "--ads")) {
      options.ads = platform::sdk::ParseAdsMode(*ads);
      if (!options.ads)
        throw std::invalid_argument("--ads is fill, off or fail, not '" + *ads + "'");
    } else if (!FlagValue(args, i, AppPaths::kDataDirFlag) &&
               !FlagValue(args, i, AppPaths::kContentDirFlag)) {
      throw std::invalid_argument("Unknown option '" + std::string(args[i]) + "'");
    }
  }
  if (options.headless && !options.frames) options.frames = kHeadlessFrames;
  return options;
}

LaunchOptions LaunchOptions::FromCommandLine(int argc, const char* const* argv) {
  std::vector<std::string_view> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  return Parse(args);
}

}  // namespace app
