/*
 * Builds SDL events by hand and queues them, so tests drive the same event handling as a real
 * user. Each event starts zeroed and gets the fields set here; the mouse, wheel and window events
 * also carry the window's id, while text, key and quit events leave it at 0. Resize differs: it
 * changes the real window.
 */
#include "platform/desktop/testing/window_events.hpp"

#include <SDL2/SDL.h>

#include "platform/desktop/desktop_window.hpp"

namespace platform::desktop::testing {

void PushMouseButton(const DesktopWindow& window, bool down, int x, int y) {
  SDL_Event event{};
  event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  event.button.windowID = window.Id();
  event.button.button = SDL_BUTTON_LEFT;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

void PushMouseMove(const DesktopWindow& window, int x, int y) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.windowID = window.Id();
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
}

// The whole-number field drops the fraction: 0.5 notches give y 0 and preciseY 0.5, so a reader of
// y alone sees no movement.
void PushWheel(const DesktopWindow& window, int x, int y, float notchesUp) {
  SDL_Event event{};
  event.type = SDL_MOUSEWHEEL;
  event.wheel.windowID = window.Id();
  event.wheel.preciseY = notchesUp;
  event.wheel.y = static_cast<Sint32>(notchesUp);
  event.wheel.mouseX = x;
  event.wheel.mouseY = y;
  SDL_PushEvent(&event);
}

void PushText(const std::string& text) {
  SDL_Event event{};
  event.type = SDL_TEXTINPUT;
  // The event holds a fixed array, so longer text is cut to fit, with its terminator.
  SDL_strlcpy(event.text.text, text.c_str(), sizeof event.text.text);
  SDL_PushEvent(&event);
}

void PushComposition(const std::string& text) {
  SDL_Event event{};
  event.type = SDL_TEXTEDITING;
  SDL_strlcpy(event.edit.text, text.c_str(), sizeof event.edit.text);
  SDL_PushEvent(&event);
}

void PushEscape(bool down) {
  SDL_Event event{};
  event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  // Both the key symbol and the scancode are set, so a handler may look at either.
  event.key.keysym.sym = SDLK_ESCAPE;
  event.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
  SDL_PushEvent(&event);
}

void PushQuit() {
  SDL_Event event{};
  event.type = SDL_QUIT;
  SDL_PushEvent(&event);
}

namespace {

// Window changes share one SDL event type; what happened goes into the inner event field.
void PushWindowEvent(const DesktopWindow& window, int sdlWindowEvent) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.windowID = window.Id();
  event.window.event = static_cast<Uint8>(sdlWindowEvent);
  SDL_PushEvent(&event);
}

}  // namespace

void PushFocusLost(const DesktopWindow& window) {
  PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);
}

void PushMinimised(const DesktopWindow& window) {
  PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
}

void PushRestored(const DesktopWindow& window) {
  PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
}

void Resize(const DesktopWindow& window, int width, int height) {
  // SDL itself reports the new size, so no event is pushed by hand.
  SDL_SetWindowSize(window.Window(), width, height);
}

}  // namespace platform::desktop::testing
