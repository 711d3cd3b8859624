/*
 * Takes SDL's waiting events and turns them into touches, keys, text and scrolling for the input,
 * sizes for the screen, and pause and focus notices for the engine. Pump passes the events to
 * Handle one by one in the order SDL queued them. The mouse is touch 0 and fingers are numbered
 * from 1, so the two cannot collide. A press belongs to either the game or the claim from the
 * moment it starts, and two flags remember which until it is released or cancelled.
 */
#include "platform/desktop/event_translator.hpp"

#include <SDL2/SDL.h>

#include <algorithm>

#include "platform/desktop/desktop_window.hpp"
#include "platform/desktop/pointer_claim.hpp"
#include "platform/engine/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/input/screen.hpp"

namespace platform::desktop {
namespace {

// Screen pixels per notch of the wheel.
constexpr float kWheelStep = 60;

}  // namespace

EventTranslator::EventTranslator(DesktopWindow& window, input::Input& input, input::Screen& screen,
                                 Engine& engine)
    : window_(window), input_(input), screen_(screen), engine_(engine) {
  // SDL sends SDL_TEXTINPUT events only while text input is on.
  SDL_StartTextInput();
  // Gives the screen its size at once, without waiting for a first resize event.
  SyncScreen();
}

void EventTranslator::Pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void EventTranslator::SyncScreen() {
  const input::Resolution size = window_.PixelSize();
  // A window without an area, as can happen while it is minimised, keeps the last usable screen
  // size.
  if (size.width <= 0 || size.height <= 0) return;
  if (size.width != screen_.Width() || size.height != screen_.Height()) {
    screen_.SetSize(size.width, size.height);
  }
  // A square window counts as portrait.
  input_.SetDeviceOrientation(size.height >= size.width ? input::DeviceOrientation::Portrait
                                                        : input::DeviceOrientation::LandscapeLeft);
}

// Maps SDL's finger id to a small touch id. Without `add`, an unknown finger gives -1, which
// callers take as a finger to ignore: one that went down while the claim held the pointer, or one
// already cancelled.
int EventTranslator::FingerOf(std::int64_t sdlFinger, bool add) {
  auto it = std::find_if(fingers_.begin(), fingers_.end(),
                         [sdlFinger](const auto& f) { return f.first == sdlFinger; });
  if (it != fingers_.end()) return it->second;
  if (!add) return -1;
  // The smallest free id from 1 on, so ids stay small as fingers come and go.
  int id = 1;
  // If fingers 1 and 2 are down and 1 lifts, the next finger gets 1 again while 2 keeps its
  // number.
  while (
      std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; }))
    ++id;
  fingers_.emplace_back(sdlFinger, id);
  return id;
}

void EventTranslator::Press(Vector2 at) {
  // One press at a time: another one before the release changes nothing.
  if (mouseTouch_ || claimPress_) return;
  // The claim is asked only here. Release goes by the flag, so whoever got the press also gets its
  // release, even if the claim's answer has changed meanwhile.
  if (claim_ && claim_->ClaimsPointer()) {
    claimPress_ = true;
    claim_->Press(at);
    return;
  }
  mouseTouch_ = true;
  input_.BeginTouch(0, at);
}

void EventTranslator::Release(Vector2 at) {
  if (claimPress_) {
    claimPress_ = false;
    if (claim_) claim_->Release(at);
  }
  if (mouseTouch_) {
    mouseTouch_ = false;
    // Moves the touch first so that it ends where the button was released, not at the last motion
    // event.
    input_.MoveTouch(0, at);
    input_.EndTouch(0);
  }
}

// A button or finger held while the window loses focus may never be released to it.
void EventTranslator::CancelPointers() {
  if (mouseTouch_) input_.CancelTouch(0);
  for (const auto& [sdlFinger, id] : fingers_) input_.CancelTouch(id);
  // With the list and both flags cleared, late motion or release events for these pointers find
  // nothing to act on.
  fingers_.clear();
  mouseTouch_ = false;
  claimPress_ = false;
}

void EventTranslator::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Only records the wish; nothing here ends the program, and the flag is never reset.
      quit_ = true;
      break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != window_.Id()) break;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          SyncScreen();
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          // The flag pairs the notices: one pause per minimising, and a resume only after a pause.
          // Maximising a window that was not minimised therefore reports nothing.
          if (!minimised_) {
            minimised_ = true;
            engine_.NotifyApplicationPause(true);
          }
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
          if (minimised_) {
            minimised_ = false;
            engine_.NotifyApplicationPause(false);
          }
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          engine_.NotifyApplicationFocus(true);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // Touches are cancelled before the engine hears of the lost focus, so its listeners
          // don't run with a touch still held.
          CancelPointers();
          engine_.NotifyApplicationFocus(false);
          break;
        case SDL_WINDOWEVENT_CLOSE:
          quit_ = true;
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a finger as a mouse under SDL_TOUCH_MOUSEID. Skipping those keeps one
      // finger from counting both as touch 0 and as its own touch.
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        Press(window_.ToScreen(static_cast<float>(event.button.x),
                               static_cast<float>(event.button.y)));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT) {
        Release(window_.ToScreen(static_cast<float>(event.button.x),
                                 static_cast<float>(event.button.y)));
      }
      break;
    case SDL_MOUSEMOTION:
      // Motion counts only while touch 0 is down, so hovering and presses held by the claim move
      // nothing.
      if (event.motion.which != SDL_TOUCH_MOUSEID && mouseTouch_) {
        input_.MoveTouch(0, window_.ToScreen(static_cast<float>(event.motion.x),
                                             static_cast<float>(event.motion.y)));
      }
      break;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID || (claim_ && claim_->ClaimsPointer())) break;
      // A flipped wheel reports the opposite sign, which is undone here. One notch then gives 60
      // pixels and a precise half notch gives 30.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      input_.Scroll(window_.ToScreen(static_cast<float>(event.wheel.mouseX),
                                     static_cast<float>(event.wheel.mouseY)),
                    Vector2(event.wheel.preciseX, event.wheel.preciseY) * (kWheelStep * flip));
      break;
    }
    case SDL_FINGERDOWN: {
      // Only new fingers are held back; one that was already down keeps moving and can still end
      // normally.
      if (claim_ && claim_->ClaimsPointer()) break;
      input_.BeginTouch(FingerOf(event.tfinger.fingerId, true),
                        window_.NormalizedToScreen(event.tfinger.x, event.tfinger.y));
      break;
    }
    case SDL_FINGERMOTION:
      if (const int id = FingerOf(event.tfinger.fingerId, false); id > 0) {
        input_.MoveTouch(id, window_.NormalizedToScreen(event.tfinger.x, event.tfinger.y));
      }
      break;
    case SDL_FINGERUP:
      if (const int id = FingerOf(event.tfinger.fingerId, false); id > 0) {
        input_.MoveTouch(id, window_.NormalizedToScreen(event.tfinger.x, event.tfinger.y));
        input_.EndTouch(id);
        // Forgetting the finger last frees its id for the next one.
        std::erase_if(fingers_, [id](const auto& f) { return f.second == id; });
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Repeats of a held key are dropped, so holding it down counts as a single press.
      if (event.key.repeat) break;
      const bool down = event.type == SDL_KEYDOWN;
      auto feed = [&](input::KeyCode key) { down ? input_.PressKey(key) : input_.ReleaseKey(key); };
      switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          feed(input::KeyCode::Escape);
          break;
        case SDLK_BACKSPACE:
          feed(input::KeyCode::Backspace);
          break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          feed(input::KeyCode::Return);
          break;
        default:
          break;
      }
      break;
    }
    case SDL_TEXTINPUT:
      input_.TypeText(event.text.text);
      break;
    default:  // SDL_TEXTEDITING (a composition still being typed) among them
      break;
  }
}

}  // namespace platform::desktop
