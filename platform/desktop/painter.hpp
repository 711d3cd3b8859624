#pragma once

#include <optional>

#include "platform/core/color.hpp"
#include "platform/core/math.hpp"
#include "platform/desktop/screen_quad.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform::desktop {

// Draws filled and textured quads on an SDL renderer in screen coordinates (pixels from the lower
// left corner, as the engine counts them), alpha-blended. Upright rectangles take the renderer's
// fast rectangle path; turned or sheared ones are drawn as two triangles.
class Painter {
 public:
  explicit Painter(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Starts a frame of `height` pixels: clears to `background` and lifts any clip.
  void Begin(int height, Color background);

  // Only pixels inside `clip` (screen coordinates) are drawn from now on; none: all.
  void SetClip(const std::optional<Rect>& clip);

  void Fill(const ScreenQuad& quad, Color color);
  // `uv`: the part of the texture shown, 0..1 from its lower left corner.
  void Draw(SDL_Texture* texture, const ScreenQuad& quad, const Rect& uv, Color tint);
  // An ellipse inscribed in an upright rectangle (the placeholder shape of world objects).
  void FillEllipse(const Rect& bounds, Color color);

  SDL_Renderer* Renderer() const noexcept { return renderer_; }

 private:
  // The quad as an upright rectangle in SDL's coordinates (y down), when it is one.
  std::optional<Rect> Upright(const ScreenQuad& quad) const;
  void Triangles(SDL_Texture* texture, const ScreenQuad& quad, const Rect& uv, Color color);

  SDL_Renderer* renderer_;
  int height_ = 0;
};

}  // namespace platform::desktop
