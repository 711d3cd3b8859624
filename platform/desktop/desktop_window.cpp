/*
 * Owns the SDL window and its renderer, and converts between the coordinates SDL reports and those
 * the engine uses. SDL counts window positions in points from the upper left corner, the engine in
 * pixels from the lower left, so each conversion scales and turns y over. Sizes are asked of SDL
 * on each call instead of being stored, so they stay right after a resize.
 */
#include "platform/desktop/desktop_window.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/desktop/sdl_session.hpp"

namespace platform::desktop {
namespace {

// A portrait phone's shape, as large as fits the display with room for its frame.
input::Resolution DefaultSize() {
  // These values stand when SDL cannot report the display: 768 * 9 / 10 = 691 high and 691 * 9 /
  // 16 = 388 wide.
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int height = std::max(320, usable.h * 9 / 10);
  return {height * 9 / 16, height};
}

}  // namespace

DesktopWindow::DesktopWindow(const DesktopSettings& settings) {
  // The default is worked out even when the settings name a size, because value_or evaluates its
  // argument first.
  const input::Resolution size = settings.windowSize.value_or(DefaultSize());
  window_ =
      SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       size.width, size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) throw std::runtime_error(std::string("No window opens: ") + SDL_GetError());
  // A window no one sees draws in software: its pixels are what is read back, at any size.
  if (!SdlSession::InvisibleVideo())
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  // Reached with no renderer either because the video is invisible or because the accelerated one
  // failed.
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    // The message is copied before the window is destroyed, since that call may replace SDL's
    // error. The window must be released here because the destructor does not run when a
    // constructor throws.
    const std::string error = SDL_GetError();
    SDL_DestroyWindow(window_);
    throw std::runtime_error("No renderer for the window: " + error);
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  id_ = SDL_GetWindowID(window_);
}

DesktopWindow::~DesktopWindow() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

input::Resolution DesktopWindow::PixelSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

// With a window of 180 by 320 points and 360 by 640 pixels, the point (50, 100) becomes (100, 640
// - 200) = (100, 440). A side of zero points uses a scale of 1 to avoid dividing by zero.
Vector2 DesktopWindow::ToScreen(float x, float y) const {
  int pointsW = 0, pointsH = 0;
  SDL_GetWindowSize(window_, &pointsW, &pointsH);
  const input::Resolution pixels = PixelSize();
  const float sx = pointsW > 0 ? static_cast<float>(pixels.width) / static_cast<float>(pointsW) : 1;
  const float sy =
      pointsH > 0 ? static_cast<float>(pixels.height) / static_cast<float>(pointsH) : 1;
  return {x * sx, static_cast<float>(pixels.height) - y * sy};
}

Vector2 DesktopWindow::NormalizedToScreen(float x, float y) const {
  const input::Resolution pixels = PixelSize();
  return {x * static_cast<float>(pixels.width), (1 - y) * static_cast<float>(pixels.height)};
}

FrameImage DesktopWindow::Read() const {
  FrameImage image;
  const input::Resolution size = PixelSize();
  image.width = size.width;
  image.height = size.height;
  image.pixels.resize(static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height));
  // The row length of width * 4 bytes means no padding, which FrameImage::At relies on when it
  // computes an index.
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, image.pixels.data(),
                           size.width * 4) != 0) {
    throw std::runtime_error(std::string("The frame cannot be read: ") + SDL_GetError());
  }
  return image;
}

void DesktopWindow::Present() { SDL_RenderPresent(renderer_); }

}  // namespace platform::desktop
