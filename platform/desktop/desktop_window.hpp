#pragma once

#include "platform/core/math.hpp"
#include "platform/desktop/desktop_settings.hpp"
#include "platform/desktop/frame_image.hpp"

struct SDL_Window;
struct SDL_Renderer;

namespace platform::desktop {

// The game's window and its renderer: resizable, high-DPI aware, portrait by default. Its size in
// pixels (which may exceed its size in points on a high-DPI display) is the game's screen size.
// Needs a live SdlSession. Throws std::runtime_error when the window cannot be made.
class DesktopWindow {
 public:
  explicit DesktopWindow(const DesktopSettings& settings);
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  SDL_Window* Window() const noexcept { return window_; }
  SDL_Renderer* Renderer() const noexcept { return renderer_; }
  unsigned Id() const noexcept { return id_; }

  // The drawable size in pixels.
  input::Resolution PixelSize() const;
  // A point of the window's event coordinates (points from the upper left corner) in screen
  // pixels from the lower left corner.
  Vector2 ToScreen(float x, float y) const;
  // A point given in 0..1 of the window (touch events) in screen pixels.
  Vector2 NormalizedToScreen(float x, float y) const;

  // The pixels drawn so far this frame (call before Present).
  FrameImage Read() const;
  void Present();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  unsigned id_ = 0;
};

}  // namespace platform::desktop
