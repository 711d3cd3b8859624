/*
 * Draws the UI each frame by walking canvas batches and their graphics in the order they were
 * collected, so later ones cover earlier ones. For each graphic it works out the group alpha, the
 * clip from masks above it and a map from local units to screen pixels, then hands quads to the
 * painter. Text takes its own path through the text cache; other graphics supply a mesh. The
 * placements found for transforms are shared by all of this and last one frame.
 */
#include "platform/desktop/ui_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "platform/desktop/painter.hpp"
#include "platform/desktop/text_renderer.hpp"
#include "platform/desktop/texture_cache.hpp"
#include "platform/media/camera/camera.hpp"
#include "platform/ui/core/canvas.hpp"
#include "platform/ui/core/canvas_group.hpp"
#include "platform/ui/core/graphic.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/mask.hpp"
#include "platform/ui/text/text.hpp"

namespace platform::desktop {
namespace {

Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.xMin(), b.xMin()), y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  // Areas that do not meet give size 0, not a negative one: x from 0 to 10 against 20 to 30 gives
  // width 0.
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

TextAlign HorizontalOf(ui::TextAnchor anchor) {
  // Anchors count in rows of three, left to right and top to bottom: 5 gives 5 % 3 = 2, right, and
  // 5 / 3 = 1, middle.
  switch (static_cast<int>(anchor) % 3) {
    case 1:
      return TextAlign::Center;
    case 2:
      return TextAlign::Right;
    default:
      return TextAlign::Left;
  }
}

// 0: upper, 1: middle, 2: lower.
int VerticalOf(ui::TextAnchor anchor) { return static_cast<int>(anchor) / 3; }

}  // namespace

// Places the local origin and the ends of both unit steps, then subtracts. If the origin lands at
// (100, 50) and the x step ends at (102, 50), xAxis is (2, 0). Under a perspective camera this is
// an approximation taken at the origin, since an affine map cannot narrow with distance.
ScreenMap UiRenderer::MapOf(const Transform& transform, const media::Camera* camera) {
  const WorldPlacement& world = placements_.Of(transform);
  Vector3 origin = world.origin;
  Vector3 x = world.origin + world.x;
  Vector3 y = world.origin + world.y;
  if (camera) {
    origin = camera->WorldToScreenPoint(origin);
    x = camera->WorldToScreenPoint(x);
    y = camera->WorldToScreenPoint(y);
  }
  const Vector2 o(origin);
  return {o, Vector2(x) - o, Vector2(y) - o};
}

void UiRenderer::Draw() {
  // Transforms may have moved since the last frame, so the stored placements are dropped before
  // use.
  placements_.Reset();
  ui::Canvas::CollectBatches(batches_);
  for (const ui::Canvas* batch : batches_) {
    const ui::Canvas& root = batch->RootCanvas();
    const media::Camera* camera = nullptr;
    float scale = root.ScaleFactor();
    if (root.GetRenderMode() == ui::RenderMode::WorldSpace) {
      camera = media::Camera::Main();
      if (!camera) continue;  // nothing to see it through
      const ScreenMap map = MapOf(root.GetTransform(), camera);
      // The length in pixels of one local unit upwards at the canvas root, used to size text.
      scale = map.yAxis.Magnitude();
    }
    batch->CollectGraphics(graphics_);
    for (const ui::Graphic* graphic : graphics_) DrawGraphic(*graphic, scale, camera);
  }
  // Keeps the last graphic's clip from cutting whatever is painted next.
  painter_.SetClip(std::nullopt);
}

// Walks from the graphic to the root and narrows the clip at each active mask. False means the
// graphic's own mask hides it; an empty clip means no mask above limits it.
bool UiRenderer::Clip(const ui::Graphic& graphic, const media::Camera* camera,
                      std::optional<Rect>& clip) {
  clip.reset();
  for (const Transform* t = &graphic.GetTransform(); t; t = t->Parent()) {
    const auto* mask = t->GetGameObject().GetComponent<ui::Mask>();
    if (!mask || !mask->IsActiveAndEnabled()) continue;
    // A mask does not clip its own graphic; it decides whether that graphic shows.
    if (t == &graphic.GetTransform()) {
      if (!mask->ShowMaskGraphic()) return false;
      continue;
    }
    const auto* rect = dynamic_cast<const RectTransform*>(t);
    if (!rect) continue;
    // The clip is an upright rectangle, so a turned mask lets through the box around it, corners
    // included.
    const Rect bounds = MapOf(*rect, camera).Apply(rect->GetRect()).Bounds();
    clip = clip ? Intersect(*clip, bounds) : bounds;
  }
  return true;
}

void UiRenderer::DrawGraphic(const ui::Graphic& graphic, float scale, const media::Camera* camera) {
  const RectTransform* rect = graphic.GetRectTransform();
  if (!rect) return;
  const float alpha = ui::CanvasGroup::GroupAlpha(graphic.GetGameObject());
  if (alpha <= 0) return;
  std::optional<Rect> clip;
  if (!Clip(graphic, camera, clip)) return;
  // Set even when empty, to remove the clip of the graphic drawn before.
  painter_.SetClip(clip);
  const ScreenMap map = MapOf(*rect, camera);
  if (const auto* text = dynamic_cast<const ui::Text*>(&graphic)) {
    DrawText(*text, map, scale, alpha);
    return;
  }
  SDL_Texture* texture = nullptr;
  if (const auto* image = dynamic_cast<const ui::Image*>(&graphic); image && image->GetSprite()) {
    texture = textures_.Get(image->GetSprite()->texture);
  }
  graphic.PopulateMesh(mesh_);
  for (const ui::UIQuad& quad : mesh_.Quads()) {
    Color color = quad.color;
    // Group alpha multiplies the quad's own: 0.5 in a group at 0.8 draws at 0.4.
    color.a *= alpha;
    if (texture) {
      painter_.Draw(texture, map.Apply(quad.rect), quad.uv, color);
    } else {
      painter_.Fill(map.Apply(quad.rect), color);
    }
  }
}

// Glyphs are rendered at their size on screen, then measured back in local units for placing. Font
// size 20 at scale 1.5 is rendered at 30 pixels, and a block 90 pixels high takes 60 units.
void UiRenderer::DrawText(const ui::Text& text, const ScreenMap& map, float scale, float alpha) {
  Color color = text.GetColor();
  color.a *= alpha;
  // Besides saving work, this keeps the divisions by scale below from meeting zero.
  if (color.a <= 0 || text.GetText().empty() || scale <= 0) return;
  const Rect area = text.GetRectTransform()->GetRect();
  const bool wrap = text.HorizontalOverflow() == ui::HorizontalWrapMode::Wrap;
  const ui::TextAnchor anchor = text.Alignment();
  const TextRenderer::Block& block =
      texts_.Get(&text, text.GetText(), text.SupportRichText(),
                 static_cast<int>(std::lround(static_cast<float>(text.FontSize()) * scale)),
                 wrap ? static_cast<int>(std::floor(area.width * scale)) : 0, HorizontalOf(anchor));
  if (!block.texture) return;
  float width = static_cast<float>(block.width) / scale;
  float height = static_cast<float>(block.height) / scale;
  Rect uv{0, 0, 1, 1};
  // Truncation keeps the whole lines that fit (at least the first).
  if (text.VerticalOverflow() == ui::VerticalWrapMode::Truncate && height > area.height &&
      block.lineSkip > 0) {
    const int lines = std::max(1, static_cast<int>(area.height * scale) / block.lineSkip);
    const int kept = std::min(block.height, lines * block.lineSkip);
    uv = {0, 1 - static_cast<float>(kept) / static_cast<float>(block.height), 1,
          static_cast<float>(kept) / static_cast<float>(block.height)};
    height = static_cast<float>(kept) / scale;
  }
  float x = area.x;
  // Text wider than the area gives a negative offset and spills equally on both sides: width 140
  // in 100 starts 20 units to the left.
  if (HorizontalOf(anchor) == TextAlign::Center) x += (area.width - width) / 2;
  if (HorizontalOf(anchor) == TextAlign::Right) x = area.xMax() - width;
  // y runs upwards, so upper text hangs from the area's top edge; the two cases below replace this
  // for middle and lower.
  float y = area.yMax() - height;
  if (VerticalOf(anchor) == 1) y = area.y + (area.height - height) / 2;
  if (VerticalOf(anchor) == 2) y = area.y;
  painter_.Draw(block.texture, map.Apply(Rect{x, y, width, height}), uv, color);
}

}  // namespace platform::desktop
