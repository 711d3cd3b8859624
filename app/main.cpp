#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <string_view>
#include <utility>

#include "app/frame_runner.hpp"
#include "app/game_clocks.hpp"
#include "app/game_start.hpp"
#include "app/launch_options.hpp"
#include "app/platform_host.hpp"
#include "app/quit_signal.hpp"
#include "platform/core/console.hpp"

// The game on the desktop or headless (see app::LaunchOptions for the command line).
int main(int argc, char** argv) {
  try {
    app::LaunchOptions options = app::LaunchOptions::FromCommandLine(argc, argv);
    if (options.help) {
      const std::string_view usage = app::LaunchOptions::Usage();
      std::fwrite(usage.data(), 1, usage.size(), stdout);
      return 0;
    }
    app::PlatformHost host(std::move(options));
    if (!host.Options().headless) {
      platform::Console::LogWarning(
          "Bramblet: the desktop front end is not available yet; running headless in real time");
    }
    app::StartGame(host, host.Options().headless ? app::GameClocks::OfFrames(host.Loop())
                                                 : app::GameClocks{});
    app::InstallQuitSignalHandlers();
    const int frames = app::RunFrames(host, app::QuitSignalled);
    host.Quit();
    platform::Console::Log(fmt::format("Bramblet: quit after {} frames", frames));
    return 0;
  } catch (const std::exception& e) {
    platform::Console::LogError(fmt::format("Bramblet: {}", e.what()));
    return 1;
  }
}
