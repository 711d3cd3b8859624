#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

union SDL_Event;

namespace platform {
class Engine;
}
namespace platform::input {
class Input;
class Screen;
}  // namespace platform::input

namespace platform::desktop {

class DesktopWindow;
class IPointerClaim;

// Turns the window's events into what the engine reads, before a frame begins:
//   the left mouse button is touch 0 (began, moved while held, ended; held without moving it
//   stands still), real touches are touches 1 and up, the wheel scrolls at the mouse;
//   Escape is the back key, Backspace and Return edit text, typed text goes to the input
//   (composition of an input method is left out: only committed text arrives);
//   the window's pixel size is the screen's size (and its shape the device's orientation);
//   minimising and restoring pause and resume the application, focus changes reach it (losing
//   focus cancels the touches held), and closing the window asks to quit.
// While a claim (an ad overlay) takes the pointer, presses go to it and the game sees none.
class EventTranslator {
 public:
  EventTranslator(DesktopWindow& window, input::Input& input, input::Screen& screen,
                  Engine& engine);

  void SetClaim(IPointerClaim* claim) noexcept { claim_ = claim; }

  // Handles every event waiting.
  void Pump();
  void Handle(const SDL_Event& event);
  // Makes the screen the window's size (at start and after a resize).
  void SyncScreen();

  bool QuitRequested() const noexcept { return quit_; }
  bool Minimised() const noexcept { return minimised_; }

 private:
  void Press(Vector2 at);
  void Release(Vector2 at);
  void CancelPointers();
  int FingerOf(std::int64_t sdlFinger, bool add);

  DesktopWindow& window_;
  input::Input& input_;
  input::Screen& screen_;
  Engine& engine_;
  IPointerClaim* claim_ = nullptr;
  bool mouseTouch_ = false;  // touch 0 is down
  bool claimPress_ = false;  // the press went to the claim
  std::vector<std::pair<std::int64_t, int>> fingers_;
  bool quit_ = false;
  bool minimised_ = false;
};

}  // namespace platform::desktop
