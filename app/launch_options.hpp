#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/sdk/simulation_settings.hpp"
#include "platform/storage/app_paths.hpp"

namespace app {

// How the game was started: the command line, read once, here (Usage() lists it). Without
// --headless the game opens a window and frames run in real time at the target frame rate until
// the game quits; with --screenshot they follow one another at once, like headless ones, and the
// last is written to the file.
struct LaunchOptions {
  // A headless run without --frames: ten seconds of game time at 60 frames a second, enough for
  // start-up to finish, short enough to check a build from the command line.
  static constexpr int kHeadlessFrames = 600;

  bool help = false;
  bool headless = false;
  std::optional<int> frames;  // none: until the game quits
  std::optional<platform::sdk::AdsMode> ads;
  std::optional<std::filesystem::path> dataDir;     // none: the default (storage::AppPaths)
  std::optional<std::filesystem::path> contentDir;  // none: the default
  // The address the game was opened with, as a deep link would open it; only passed on.
  std::string deepLink;
  // The device reports no network, whatever the machine has.
  bool offline = false;
  std::optional<std::filesystem::path> screenshot;  // a PNG of the last frame
  // A scenario file to play instead of running frames (with --headless).
  std::optional<std::filesystem::path> play;

  // Throws std::invalid_argument naming an unknown option or a bad value.
  static LaunchOptions Parse(std::span<const std::string_view> args);
  static LaunchOptions FromCommandLine(int argc, const char* const* argv);
  // What --help prints.
  static std::string_view Usage();

  // The folders, the defaults where none was given.
  platform::storage::AppPaths Paths() const;
};

}  // namespace app
