#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/launch_options.hpp"
#include "app/platform_host.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "platform/core/console.hpp"
#include "platform/core/date_time.hpp"
#include "platform/core/math.hpp"
#include "platform/input/key_code.hpp"
#include "platform/sdk/ad_outcome.hpp"
#include "screenflow/screens/i_screen_presenter.hpp"
#include "testkit/data_folder.hpp"
#include "testkit/play_failure.hpp"
#include "testkit/ui_target.hpp"

namespace testkit {

// Plays the real game as a player would: the composition root with every installer, the game's
// content and the simulated SDKs, headless, one frame of 1/60 s at a time on clocks that move only
// with the frames, over a fresh data folder (or the one the options name). Its fingers go through
// the platform's input like the desktop's mouse does (touch 0), so a tap reaches only what a
// player's would: an action on an object that is hidden, covered or missing fails, naming it.
// Every failure throws PlayFailure with where the game stands. Main thread only.
class PlayerDriver {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;
  // Ten seconds of game time: how long a wait lasts unless it says otherwise.
  static constexpr int kWaitFrames = 600;
  // How long a finger waits for its target to show and take touches (an intro, a fade).
  static constexpr int kReachFrames = 120;

  // Starts the game (headless whatever the options say; ads off unless they say otherwise) and
  // plays until its main scene is active. Throws PlayFailure when it never becomes so.
  explicit PlayerDriver(app::LaunchOptions options = {});
  ~PlayerDriver();
  PlayerDriver(const PlayerDriver&) = delete;
  PlayerDriver& operator=(const PlayerDriver&) = delete;

  // ---- time ----
  void Frames(int count = 1);
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrameSeconds + 0.5)); }
  // Plays frames until `done` holds, at most `frames`; fails saying it expected `what`.
  void WaitUntil(std::string_view what, const std::function<bool()>& done,
                 int frames = kWaitFrames);
  void WaitForScene(std::string_view name, int frames = kWaitFrames);
  // A screen or popup open on the screen manager's stack, by its presenter's class name
  // ("ShopViewPresenter") or its view's asset key ("ShopView").
  void WaitForScreen(std::string_view name, int frames = kWaitFrames);
  void WaitForState(std::string_view name, int frames = kWaitFrames);
  // The target shows, not covered (a switched-off button shows too).
  void WaitForTarget(const UiTarget& target, int frames = kWaitFrames);

  // ---- the player's finger and keys ----
  // A press and release on the target's centre, once it is reachable and its control, if any,
  // is switched on (waiting up to `frames`).
  void Tap(const UiTarget& target, int frames = kReachFrames);
  // A press that stays down until Release.
  void Hold(const UiTarget& target, int frames = kReachFrames);
  void Release();
  // A press on the target, a drag by `by` pixels over `steps` frames, and the release.
  void Swipe(const UiTarget& target, platform::Vector2 by, int steps = 10,
             int frames = kReachFrames);
  // Types into the focused input field (fails when none is focused).
  void Type(std::string_view text);
  // Presses the backspace key `count` times.
  void Erase(int count);
  // The device's back key.
  void Back();

  // ---- the device and the outside SDKs ----
  // How the following full-screen ads of both networks end: watched to the end, closed early
  // ("skipped"), or failing to show.
  void NextAdShows(platform::sdk::AdShowOutcome outcome);
  void SetOnline(bool online);
  // A full-screen ad of either network is on screen.
  bool AdOnScreen() const;
  // Quits the game (records saved) and starts it again over the same data folder.
  void Restart();
  // Ends the game at once, saving nothing, as when the process is killed, and starts it again.
  void KillAndRestart();

  // ---- where the game stands ----
  // As WaitForTarget sees it, at once.
  bool Shows(const UiTarget& target);
  bool IsScreenOpen(std::string_view name) const;
  // The current presenter's class name, or "none".
  std::string CurrentScreen() const;
  std::vector<std::string> OpenPopups() const;
  // The main scene's game state, or "none".
  std::string GameState() const;
  std::string ActiveScene() const;
  // The scene, screen, popups, game state, input and the last console lines, one a line.
  std::string Standing() const;
  // Throws PlayFailure with `expected` and the standing.
  [[noreturn]] void Fail(const std::string& expected) const;

  // The current scene's container (the main scene's while it is up), then the project's.
  template <class T>
  std::shared_ptr<T> Resolve() const {
    return std::static_pointer_cast<T>(Resolve(platform::TypeIdOf<T>()));
  }
  app::PlatformHost& Host() { return *host_; }
  const DataFolder& Data() const { return data_; }
  // Everything written to the console since the game last started.
  const platform::ConsoleCapture& Console() const { return *console_; }

 private:
  std::shared_ptr<void> Resolve(platform::TypeId type) const;
  void Start();
  void Press(platform::input::KeyCode key);
  void Stop(bool save);
  // The presenters on the screen manager's stack, bottom first.
  std::vector<std::shared_ptr<screenflow::IScreenPresenter>> Stack() const;
  // The target's point, once reachable within `frames`.
  platform::Vector2 Reach(const UiTarget& target, int frames, TargetUse use);

  app::LaunchOptions options_;
  DataFolder data_;
  // The wall clock a run starts at: fixed for the first, where the last one stopped after.
  platform::DateTime startUtc_;
  std::unique_ptr<platform::ConsoleCapture> console_;
  std::unique_ptr<app::PlatformHost> host_;
  std::optional<platform::Vector2> held_;
};

}  // namespace testkit
