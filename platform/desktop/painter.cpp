/*
 * Draws rectangles, textures and ellipses through an SDL renderer, taking positions with y growing
 * upwards and turning them over to SDL's downward y. Begin must come first in each frame, because
 * it stores the height that this turning uses. Fill and Draw first ask whether the quad is an
 * upright rectangle and take SDL's rectangle calls if so; otherwise the quad goes to Triangles.
 * The clip stays in force for later drawing until it is replaced or lifted.
 */
#include "platform/desktop/painter.hpp"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

namespace platform::desktop {
namespace {

// In pixels: corners closer than this count as aligned, so small float errors don't push a
// straight quad onto the triangle path.
constexpr float kEpsilon = 0.01f;
constexpr int kEllipseSegments = 40;

Uint8 Channel(float value) {
  // Clamping comes first because a value outside 0 to 1 would not fit in a byte. 0.5 becomes 127.5
  // and rounds to 128.
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

SDL_Color ToSdl(Color c) { return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)}; }

bool Near(float a, float b) { return std::fabs(a - b) < kEpsilon; }

}  // namespace

void Painter::Begin(int height, Color background) {
  height_ = height;
  // The whole target, also right after the window was resized.
  SDL_RenderSetViewport(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  const SDL_Color c = ToSdl(background);
  // The background replaces what was there instead of blending with it, and its alpha is ignored
  // in favour of 255. Blending is switched back on below for everything drawn afterwards.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

void Painter::SetClip(const std::optional<Rect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // An empty clip would lift clipping altogether in SDL: keep one pixel off screen instead.
  const int x0 = static_cast<int>(std::floor(clip->xMin()));
  // Lower bounds round down and upper bounds up, so a partly covered pixel stays visible: 100.4 to
  // 139.2 becomes 100 to 140.
  const int x1 = static_cast<int>(std::ceil(clip->xMax()));
  // The upper edge in screen coordinates is the smaller y in SDL's: at height 320, a clip from y =
  // 0 to 40 runs from 280 to 320.
  const int top = static_cast<int>(std::floor(static_cast<float>(height_) - clip->yMax()));
  const int bottom = static_cast<int>(std::ceil(static_cast<float>(height_) - clip->yMin()));
  SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  if (rect.w == 0 || rect.h == 0) rect = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &rect);
}

// Gives nothing for turned or sheared quads and also for mirrored ones, whose corners run the
// wrong way; the triangles can draw those, a plain rectangle cannot.
std::optional<Rect> Painter::Upright(const ScreenQuad& quad) const {
  const auto& c = quad.corners;
  // Lower left, upper left, upper right, lower right, with x growing right and y growing up.
  if (!Near(c[0].x, c[1].x) || !Near(c[2].x, c[3].x) || !Near(c[0].y, c[3].y) ||
      !Near(c[1].y, c[2].y) || c[3].x < c[0].x || c[1].y < c[0].y) {
    return std::nullopt;
  }
  // Edges on whole pixels, so neighbours meet without a seam and nothing is lost to rounding.
  const float left = std::round(c[0].x), right = std::round(c[3].x);
  const float top = std::round(static_cast<float>(height_) - c[1].y);
  const float bottom = std::round(static_cast<float>(height_) - c[0].y);
  // The size comes from the rounded edges, not from rounding the size itself: edges at 10.4 and
  // 20.6 give 10 to 21, 11 pixels wide, and a neighbour starting at 20.6 starts at 21 too.
  return Rect{left, top, right - left, bottom - top};
}

void Painter::Fill(const ScreenQuad& quad, Color color) {
  if (color.a <= 0) return;
  if (auto r = Upright(quad)) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{r->x, r->y, r->width, r->height};
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  // Without a texture the texture coordinates have no effect.
  Triangles(nullptr, quad, {0, 0, 1, 1}, color);
}

void Painter::Draw(SDL_Texture* texture, const ScreenQuad& quad, const Rect& uv, Color tint) {
  if (tint.a <= 0) return;
  if (auto r = Upright(quad)) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const SDL_Color c = ToSdl(tint);
    // The tint stays set on the texture, so it is written anew for each draw; otherwise a texture
    // used twice would keep the earlier tint.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    // `uv` counts from the lower left but the source rectangle from the top. For the upper half of
    // a texture 64 pixels high, yMax is 1, so the source starts at row 0 and is 32 rows high.
    const SDL_Rect source{static_cast<int>(std::lround(uv.x * static_cast<float>(w))),
                          static_cast<int>(std::lround((1 - uv.yMax()) * static_cast<float>(h))),
                          static_cast<int>(std::lround(uv.width * static_cast<float>(w))),
                          static_cast<int>(std::lround(uv.height * static_cast<float>(h)))};
    // A part that rounds to no texels draws nothing, and so does a texture whose size could not be
    // read, since both sizes then stay 0.
    if (source.w <= 0 || source.h <= 0) return;
    const SDL_FRect target{r->x, r->y, r->width, r->height};
    SDL_RenderCopyF(renderer_, texture, &source, &target);
    return;
  }
  Triangles(texture, quad, uv, tint);
}

// The colour travels with the vertices, because SDL_RenderGeometry ignores the tint set on the
// texture itself.
void Painter::Triangles(SDL_Texture* texture, const ScreenQuad& quad, const Rect& uv, Color color) {
  const SDL_Color c = ToSdl(color);
  const float h = static_cast<float>(height_);
  // Texture coordinates per corner, with v growing downwards as in the texture.
  const SDL_FPoint tex[4] = {{uv.xMin(), 1 - uv.yMin()},
                             {uv.xMin(), 1 - uv.yMax()},
                             {uv.xMax(), 1 - uv.yMax()},
                             {uv.xMax(), 1 - uv.yMin()}};
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    vertices[i] = {{quad.corners[i].x, h - quad.corners[i].y}, c, tex[i]};
  }
  // Two triangles sharing the diagonal from the lower left corner to the upper right one.
  static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_, texture, vertices, 4, kIndices, 6);
}

void Painter::FillEllipse(const Rect& bounds, Color color) {
  if (color.a <= 0 || bounds.width <= 0 || bounds.height <= 0) return;
  const SDL_Color c = ToSdl(color);
  const float h = static_cast<float>(height_);
  const Vector2 centre = bounds.Center();
  // A fan: vertex 0 is the centre and the other 40 lie on the rim, 9 degrees apart.
  SDL_Vertex vertices[kEllipseSegments + 1];
  int indices[kEllipseSegments * 3];
  vertices[0] = {{centre.x, h - centre.y}, c, {0, 0}};
  for (int i = 0; i < kEllipseSegments; ++i) {
    const float angle = static_cast<float>(i) * 2 * 3.14159265f / kEllipseSegments;
    vertices[i + 1] = {{centre.x + std::cos(angle) * bounds.width / 2,
                        h - (centre.y + std::sin(angle) * bounds.height / 2)},
                       c,
                       {0, 0}};
    indices[i * 3] = 0;
    indices[i * 3 + 1] = i + 1;
    // The remainder closes the ring: for i = 39 the triangle is 0, 40, 1, back to the first rim
    // vertex.
    indices[i * 3 + 2] = (i + 1) % kEllipseSegments + 1;
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices, kEllipseSegments + 1, indices,
                     kEllipseSegments * 3);
}

}  // namespace platform::desktop
