/*
 * Runs the whole game inside a test by stepping its frame loop by hand and feeding touches, keys
 * and text to the platform's input. Waits and actions both come down to one pattern: look at the
 * game, play a frame, look again, and throw a failure once the allowed frames are used up. The
 * finger calls first turn a target into a screen point, then press, move or lift touch 0 with
 * frames between, so the game sees each change separately. Questions about screens and state go
 * through the dependency containers and answer "none" or an empty list where there is nothing to
 * report, which lets waits poll them while scenes load. A restart drops the host and builds
 * another over the same folder, with the wall clock carried on.
 */
#include "testkit/player_driver.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>

#include "app/frame_monotonic_clock.hpp"
#include "app/frame_runner.hpp"
#include "app/frame_system_clock.hpp"
#include "app/game_start.hpp"
#include "framework/di/di_extensions.hpp"
#include "game_screens/flow/states/game_state_machine.hpp"
#include "platform/device/reachability.hpp"
#include "platform/di/resolution_error.hpp"
#include "platform/engine/scene.hpp"
#include "platform/ui/controls/input_field.hpp"
#include "platform/ui/events/event_system.hpp"
#include "screenflow/screens/presenter_class.hpp"
#include "screenflow/screens/screen_manager.hpp"

namespace testkit {
namespace {

// A weekday morning, so that nothing a run sees depends on the day it runs.
const platform::DateTime kFirstStart(2026, 3, 2, 9, 0, 0, platform::DateTimeKind::Utc);
// The main scene's first start includes the tables' parse and the records' load.
constexpr int kStartFrames = 3600;
// The console lines a standing shows.
constexpr std::size_t kConsoleLines = 8;

// With no default case, compilers can warn about a level left out of the switch; the "?" answers a
// value outside the listed ones.
const char* LevelName(platform::LogLevel level) {
  switch (level) {
    case platform::LogLevel::Info:
      return "info";
    case platform::LogLevel::Warning:
      return "warning";
    case platform::LogLevel::Error:
      return "error";
    case platform::LogLevel::Exception:
      return "exception";
  }
  return "?";
}

// Matches the class name or the asset path exactly. A presenter without a class record matches no
// name.
bool Names(const screenflow::IScreenPresenter& presenter, std::string_view name) {
  const screenflow::PresenterClass* cls = presenter.Class();
  return cls != nullptr && (cls->name == name || cls->addressableScreenPath == name);
}

std::string NameOf(const screenflow::IScreenPresenter& presenter) {
  const screenflow::PresenterClass* cls = presenter.Class();
  return cls == nullptr ? std::string("(unnamed)") : std::string(cls->name);
}

}  // namespace

PlayerDriver::PlayerDriver(app::LaunchOptions options)
    : options_(std::move(options)), data_(options_.dataDir), startUtc_(kFirstStart) {
  options_.headless = true;
  // The folder is settled once in the initializer list and written back here, so each later Start
  // opens the same records.
  options_.dataDir = data_.Path();
  if (!options_.ads) options_.ads = platform::sdk::AdsMode::Off;
  Start();
}

PlayerDriver::~PlayerDriver() {
  // The host is absent when a restart stopped the old game and failed before making a new one;
  // there is then nothing to quit.
  if (host_) Stop(true);
}

void PlayerDriver::Start() {
  // The capture exists before the host, so lines written while the host and the game come up are
  // kept too.
  console_ = std::make_unique<platform::ConsoleCapture>();
  host_ = std::make_unique<app::PlatformHost>(options_);
  platform::FrameLoop& loop = host_->Loop();
  // Both clocks read the same loop, so wall time and monotonic time advance together as frames are
  // stepped.
  app::StartGame(*host_, app::GameClocks{std::make_shared<app::FrameSystemClock>(loop, startUtc_),
                                         std::make_shared<app::FrameMonotonicClock>(loop)});
  WaitForScene("1.MainScene", kStartFrames);
}

void PlayerDriver::Stop(bool save) {
  // Read before the host goes, since its loop holds the elapsed time. A run begun at 09:00:00
  // whose loop reads 90000 ms makes the next one begin at 09:01:30.
  startUtc_ = startUtc_ + platform::TimeSpan::FromMilliseconds(
                              static_cast<double>(host_->Loop().RealtimeMilliseconds()));
  if (save) host_->Quit();
  // A held finger belongs to the input of the host being dropped. Forgetting it makes a Release
  // after a restart fail instead of lifting a touch the new game never received.
  held_.reset();
  host_.reset();
}

void PlayerDriver::Restart() {
  Stop(true);
  Start();
}

void PlayerDriver::KillAndRestart() {
  Stop(false);
  Start();
}

// ---- time ----

void PlayerDriver::Frames(int count) {
  platform::FrameLoop& loop = host_->Loop();
  for (int i = 0; i < count; ++i) {
    // The wait comes before every step, so that work outside the loop has a chance to finish
    // before the frame that may depend on it.
    loop.WaitForOutsideWork(app::kHeadlessWorkWait);
    loop.Step(kFrameSeconds);
  }
}

void PlayerDriver::WaitUntil(std::string_view what, const std::function<bool()>& done, int frames) {
  // The condition is tested before the first frame and again after the last. With `frames` at 2 it
  // is tested three times around two frames, and one that already holds costs no frame. `frames`
  // must be zero or more, because the limit is an equality.
  for (int frame = 0; !done(); ++frame) {
    if (frame == frames) Fail(fmt::format("expected {} within {} frames", what, frames));
    Frames(1);
  }
}

void PlayerDriver::WaitForScene(std::string_view name, int frames) {
  WaitUntil(
      fmt::format("the scene {} to be active", name), [&] { return ActiveScene() == name; },
      frames);
}

void PlayerDriver::WaitForScreen(std::string_view name, int frames) {
  WaitUntil(
      fmt::format("the screen {} to be open", name), [&] { return IsScreenOpen(name); }, frames);
}

void PlayerDriver::WaitForState(std::string_view name, int frames) {
  WaitUntil(
      fmt::format("the game state {}", name), [&] { return GameState() == name; }, frames);
}

void PlayerDriver::WaitForTarget(const UiTarget& target, int frames) {
  Reach(target, frames, TargetUse::See);
}

// ---- the player's finger and keys ----

platform::Vector2 PlayerDriver::Reach(const UiTarget& target, int frames, TargetUse use) {
  const platform::Vector2 screen(static_cast<float>(host_->GetScreen().Width()),
                                 static_cast<float>(host_->GetScreen().Height()));
  for (int frame = 0;; ++frame) {
    // The target is looked up afresh each frame, as it may appear, move or become covered in
    // between. An empty problem means the point is good; otherwise the latest problem ends up in
    // the failure's message.
    TargetLookup lookup = FindTarget(host_->GetEngine(), target, screen, use);
    if (lookup.problem.empty()) return lookup.point;
    if (frame == frames) {
      Fail(fmt::format("expected {} to take a tap within {} frames, but {}", target.Describe(),
                       frames, lookup.problem));
    }
    Frames(1);
  }
}

void PlayerDriver::Tap(const UiTarget& target, int frames) {
  const platform::Vector2 at = Reach(target, frames, TargetUse::Touch);
  platform::input::Input& input = host_->GetInput();
  // Press and release fall in separate frames; ending the touch before a frame had run would leave
  // no frame in which the finger is down.
  input.BeginTouch(0, at);
  Frames(1);
  input.EndTouch(0);
  Frames(1);
}

void PlayerDriver::Hold(const UiTarget& target, int frames) {
  if (held_) Fail("expected the finger to be up before holding " + target.Describe());
  // Set after Reach has succeeded, so a target that can't be reached leaves the finger up and a
  // later Hold possible.
  held_ = Reach(target, frames, TargetUse::Touch);
  host_->GetInput().BeginTouch(0, *held_);
  Frames(1);
}

void PlayerDriver::Release() {
  if (!held_) Fail("expected a finger held down to release");
  host_->GetInput().EndTouch(0);
  held_.reset();
  Frames(1);
}

void PlayerDriver::Swipe(const UiTarget& target, platform::Vector2 by, int steps, int frames) {
  if (held_) Fail("expected the finger to be up before swiping " + target.Describe());
  const platform::Vector2 from = Reach(target, frames, TargetUse::Touch);
  platform::input::Input& input = host_->GetInput();
  input.BeginTouch(0, from);
  Frames(1);
  // Zero or negative steps become one, which keeps the division below valid and still makes the
  // full move.
  steps = std::max(steps, 1);
  for (int step = 1; step <= steps; ++step) {
    // Each point is worked out from the start, so rounding does not pile up and the last part is
    // exactly 1. From x 100 with `by.x` 200 and 10 steps, step 3 has part 0.3 and lands at 160,
    // step 10 at 300. The whole swipe then takes 12 frames with the press and release.
    const float part = static_cast<float>(step) / static_cast<float>(steps);
    input.MoveTouch(0, {from.x + by.x * part, from.y + by.y * part});
    Frames(1);
  }
  input.EndTouch(0);
  Frames(1);
}

void PlayerDriver::Type(std::string_view text) {
  const auto* events = platform::ui::EventSystem::Of(host_->GetRuntime());
  platform::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
  const auto* field = selected ? selected->GetComponent<platform::ui::InputField>() : nullptr;
  // Focus is the caller's to arrange, usually by tapping the field first. No event system, no
  // selected object, a selection without an input field and an unfocused field all fail alike.
  if (field == nullptr || !field->IsFocused()) {
    Fail(fmt::format("expected a focused input field to type \"{}\" into", text));
  }
  host_->GetInput().TypeText(text);
  Frames(1);
}

void PlayerDriver::Erase(int count) {
  // Every press takes two frames, so erasing 5 characters plays 10. A count of zero or less does
  // nothing.
  for (int i = 0; i < count; ++i) Press(platform::input::KeyCode::Backspace);
}

void PlayerDriver::Back() { Press(platform::input::KeyCode::Escape); }

void PlayerDriver::Press(platform::input::KeyCode key) {
  platform::input::Input& input = host_->GetInput();
  input.PressKey(key);
  Frames(1);
  input.ReleaseKey(key);
  Frames(1);
}

// ---- the device and the outside SDKs ----

void PlayerDriver::NextAdShows(platform::sdk::AdShowOutcome outcome) {
  host_->MaxAds()->Script().SetDefaultShow(outcome);
  // The move belongs in the last call, since the first network's script still needs the outcome
  // before it.
  host_->MobileAds()->Script().SetDefaultShow(std::move(outcome));
}

void PlayerDriver::SetOnline(bool online) {
  // The setter is on the concrete class and not used through the interface, so the cast must
  // succeed; any other implementation gives null and fails.
  auto reachability = std::dynamic_pointer_cast<platform::device::Reachability>(
      Resolve<platform::device::IReachability>());
  if (!reachability) Fail("expected the device's network to be the simulated one");
  using platform::device::NetworkReachability;
  reachability->Set(online ? NetworkReachability::ReachableViaLocalAreaNetwork
                           : NetworkReachability::NotReachable);
}

bool PlayerDriver::AdOnScreen() const {
  return host_->MaxAds()->ShownFullScreenAd().has_value() ||
         host_->MobileAds()->ShownFullScreenAd().has_value();
}

// ---- where the game stands ----

std::shared_ptr<void> PlayerDriver::Resolve(platform::TypeId type) const {
  try {
    return framework::DIExtensions::GetCurrentContainer()->Resolve(type);
  } catch (const std::logic_error&) {
    // No scene scope is loaded.
  } catch (const platform::di::ResolutionError&) {
    // Not the scene's: the project's own, below.
  }
  auto* scope = host_->GetEngine().FindObjectOfType<game_screens::flow::GameLifetimeScope>(true);
  if (scope == nullptr || !scope->Container()) Fail("expected the game's project scope to be up");
  // A type this container can't give raises its own error to the caller, since there is no further
  // place to look.
  return scope->Container()->Resolve(type);
}

std::vector<std::shared_ptr<screenflow::IScreenPresenter>> PlayerDriver::Stack() const {
  std::shared_ptr<screenflow::IScreenManager> manager;
  try {
    manager = Resolve<screenflow::IScreenManager>();
  } catch (const std::exception&) {
    // A screen manager that can't be resolved counts as no screens, so a wait polling the stack
    // plays on instead of ending early.
    return {};
  }
  // The list of active screens is read from the concrete manager; another implementation of the
  // interface yields an empty stack.
  const auto* concrete = dynamic_cast<const screenflow::ScreenManager*>(manager.get());
  return concrete ? concrete->ActiveScreens()
                  : std::vector<std::shared_ptr<screenflow::IScreenPresenter>>{};
}

bool PlayerDriver::Shows(const UiTarget& target) {
  const platform::Vector2 screen(static_cast<float>(host_->GetScreen().Width()),
                                 static_cast<float>(host_->GetScreen().Height()));
  return FindTarget(host_->GetEngine(), target, screen).problem.empty();
}

bool PlayerDriver::IsScreenOpen(std::string_view name) const {
  const auto stack = Stack();
  return std::any_of(stack.begin(), stack.end(), [&](const auto& presenter) {
    // Being on the stack is not enough: a presenter in any status but Opened does not count, so
    // WaitForScreen holds until opening has finished.
    return Names(*presenter, name) && presenter->ScreenStatus() == screenflow::ScreenStatus::Opened;
  });
}

std::string PlayerDriver::CurrentScreen() const {
  std::shared_ptr<screenflow::IScreenManager> manager;
  try {
    manager = Resolve<screenflow::IScreenManager>();
  } catch (const std::exception&) {
    return "none";
  }
  const auto& current = manager->CurrentActiveScreen().Value();
  return current ? NameOf(*current) : std::string("none");
}

std::vector<std::string> PlayerDriver::OpenPopups() const {
  std::vector<std::string> popups;
  for (const auto& presenter : Stack()) {
    // A presenter without a class record can't be told to be a popup, so it is left out here,
    // though Standing still lists it as "(unnamed)".
    if (presenter->Class() != nullptr && presenter->Class()->isPopup) {
      popups.push_back(NameOf(*presenter));
    }
  }
  return popups;
}

std::string PlayerDriver::GameState() const {
  // Checked first, so that outside the main scene the answer comes without asking any container
  // for the state machine.
  if (ActiveScene() != "1.MainScene") return "none";
  try {
    const auto* state = Resolve<game_screens::flow::GameStateMachine>()->CurrentState();
    return state ? std::string(state->StateClassName()) : std::string("none");
  } catch (const std::exception&) {
    return "none";
  }
}

std::string PlayerDriver::ActiveScene() const {
  return host_->GetEngine().Scenes().ActiveScene().Name();
}

std::string PlayerDriver::Standing() const {
  const platform::FrameLoop& loop = host_->Loop();
  std::string text = fmt::format("where the game stands (frame {}, {:.2f} s of game time):\n",
                                 loop.FrameCount(), loop.UnscaledTime());
  text.append(fmt::format("  scene: {}\n  screen: {}\n", ActiveScene(), CurrentScreen()));
  auto list = [](const std::vector<std::string>& names) {
    return names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", "));
  };
  std::vector<std::string> stack;
  for (const auto& presenter : Stack()) stack.push_back(NameOf(*presenter));
  text.append(
      fmt::format("  screens, bottom first: {}\n  popups: {}\n", list(stack), list(OpenPopups())));
  text.append(fmt::format("  game state: {}\n", GameState()));
  const auto* events = platform::ui::EventSystem::Of(host_->GetRuntime());
  // A missing event system reads as "locked" too, the same as one that is switched off.
  text.append(
      fmt::format("  input: {}\n", events && events->IsActiveAndEnabled() ? "taken" : "locked"));
  const auto entries = console_->Entries();
  text.append("  last console lines:");
  // The sizes are unsigned, so the subtraction is made only when there are more entries than fit.
  // With 20 entries the list starts at index 12 and shows the last 8; with 5 it starts at 0, where
  // 5 - 8 would have wrapped to a huge index.
  const std::size_t from = entries.size() > kConsoleLines ? entries.size() - kConsoleLines : 0;
  for (std::size_t i = from; i < entries.size(); ++i) {
    text.append(fmt::format("\n    [{}] {}", LevelName(entries[i].level), entries[i].text));
  }
  if (entries.empty()) text.append(" none");
  return text;
}

void PlayerDriver::Fail(const std::string& expected) const {
  // The standing is taken here, before the stack unwinds, so it describes the game at the moment
  // of failure.
  throw PlayFailure(expected, Standing());
}

}  // namespace testkit
