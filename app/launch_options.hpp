#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/sdk/simulation_settings.hpp"

namespace app {

// How the game was started. The command line:
//   --headless            no window: frames follow one another at once, each one period of the
//                         target frame rate long, for kHeadlessFrames frames unless --frames
//   --frames N            run N frames (N >= 1), then quit
//   --ads fill|off|fail   how the simulated ad networks answer (else the data folder's setting)
//   --data-dir DIR, --content-dir DIR   the folders (storage::AppPaths)
// Without --headless frames run in real time at the target frame rate until the game quits.
struct LaunchOptions {
  // A headless run without --frames: ten seconds of game time at 60 frames a second, enough for
  // start-up to finish, short enough to check a build from the command line.
  static constexpr int kHeadlessFrames = 600;

  bool headless = false;
  std::optional<int> frames;  // none: until the game quits
  std::optional<platform::sdk::AdsMode> ads;

  // Throws std::invalid_argument naming an unknown option or a bad value.
  static LaunchOptions Parse(std::span<const std::string_view> args);
  static LaunchOptions FromCommandLine(int argc, const char* const* argv);
};

}  // namespace app
