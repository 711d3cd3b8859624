/*
 * Parses the command line, then prints the usage, plays a scenario, or builds the platform host,
 * starts the game on it and runs frames until the run ends. The exit status is 0 after the usage
 * or a normal run, 2 when no window can be opened and 1 for other standard exceptions; for a
 * scenario it is what the scenario player returns.
 */
#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <optional>
#include <string_view>
#include <utility>

#include "app/frame_runner.hpp"
#include "app/game_clocks.hpp"
#include "app/game_start.hpp"
#include "app/launch_options.hpp"
#include "app/platform_host.hpp"
#include "app/quit_signal.hpp"
#include "platform/core/console.hpp"
#include "platform/desktop/desktop_front_end.hpp"
#include "platform/desktop/no_display_error.hpp"
#include "testkit/scenario.hpp"

// The game on the desktop or headless, or a scenario played headless (see app::LaunchOptions for
// the command line).
int main(int argc, char** argv) {
  try {
    app::LaunchOptions options = app::LaunchOptions::FromCommandLine(argc, argv);
    if (options.help) {
      const std::string_view usage = app::LaunchOptions::Usage();
      std::fwrite(usage.data(), 1, usage.size(), stdout);
      return 0;
    }
    if (options.play) return testkit::PlayScenarioFile(options);
    // The options are moved into the host, so the code below reads them through host.Options().
    app::PlatformHost host(std::move(options));
    // Stays empty in a headless run, and RunFrames then gets a null pointer. It is declared after
    // the host so that it is destroyed before the runtime and the ad networks it was given.
    std::optional<platform::desktop::DesktopFrontEnd> frontEnd;
    if (!host.Options().headless) {
      platform::desktop::DesktopSettings settings;
      settings.allowOffscreen = host.Options().screenshot.has_value();
      try {
        frontEnd.emplace(host.GetRuntime(), std::move(settings), host.MaxAds().get(),
                         host.MobileAds().get());
      } catch (const platform::desktop::NoDisplayError& e) {
        platform::Console::LogError(fmt::format(
            "Bramblet: cannot open a window: {}; run it without one: ./run --headless", e.what()));
        return 2;
      }
    }
    app::StartGame(
        host, host.Options().headless ? app::GameClocks::OfFrames(host.Loop()) : app::GameClocks{});
    app::InstallQuitSignalHandlers();
    const int frames = app::RunFrames(host, app::QuitSignalled, frontEnd ? &*frontEnd : nullptr);
    if (host.Options().screenshot) {
      platform::Console::Log(
          fmt::format("Bramblet: wrote {}", host.Options().screenshot->string()));
    }
    // This is the step that saves the preferences; an exception thrown earlier goes to the outer
    // handler without it.
    host.Quit();
    platform::Console::Log(fmt::format("Bramblet: quit after {} frames", frames));
    return 0;
  } catch (const std::exception& e) {
    platform::Console::LogError(fmt::format("Bramblet: {}", e.what()));
    return 1;
  }
}
