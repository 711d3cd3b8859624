#include "platform/desktop/sdl_session.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/desktop/no_display_error.hpp"

namespace platform::desktop {
bool SdlSession::InvisibleVideo() {
  const char* driver = SDL_GetCurrentVideoDriver();
  const std::string_view name = driver ? driver : "";
  return name == "offscreen" || name == "dummy";
}

SdlSession::SdlSession(const DesktopSettings& settings) {
  const bool asked = !settings.videoDriver.empty() || std::getenv("SDL_VIDEODRIVER");
  // Nothing to try without a display server's address (and nothing printed by trying).
  if (!asked && !settings.allowOffscreen && !std::getenv("DISPLAY") &&
      !std::getenv("WAYLAND_DISPLAY")) {
    throw NoDisplayError("no display (set DISPLAY or WAYLAND_DISPLAY)");
  }
  if (!settings.videoDriver.empty()) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, settings.videoDriver.c_str());
  }
  // The front end turns the mouse and real touches into touches itself: no synthetic copies.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    throw NoDisplayError(std::string("no video device: ") + SDL_GetError());
  }
  // Without a display SDL falls back to a driver that shows nothing.
  if (InvisibleVideo() && !asked && !settings.allowOffscreen) {
    SDL_Quit();
    throw NoDisplayError("no display (set DISPLAY or WAYLAND_DISPLAY)");
  }
  if (TTF_Init() != 0) {
    const std::string error = TTF_GetError();
    SDL_Quit();
    throw std::runtime_error("The font library does not start: " + error);
  }
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

SdlSession::~SdlSession() {
  IMG_Quit();
  TTF_Quit();
  SDL_Quit();
}

}  // namespace platform::desktop
