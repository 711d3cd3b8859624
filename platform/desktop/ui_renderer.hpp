#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/desktop/screen_quad.hpp"
#include "platform/desktop/world_placements.hpp"
#include "platform/ui/core/vertex_helper.hpp"

namespace platform {
class Transform;
}

namespace platform::ui {
class Canvas;
class Graphic;
class Text;
}  // namespace platform::ui

namespace platform::media {
class Camera;
}

namespace platform::desktop {

class Painter;
class TextRenderer;
class TextureCache;

// Draws the runtime's canvases as the engine left them at the end of a frame: the batches in
// their sorting order, each batch's graphics in hierarchy order, every graphic's quads through
// its canvas groups' alpha and clipped to the masks above it. Images draw their sprite's texture
// (or their colour when the sprite's file is absent), labels their text with the real font. A
// world-space canvas is drawn through the main camera. Allocates nothing in a steady frame.
class UiRenderer {
 public:
  UiRenderer(Painter& painter, TextureCache& textures, TextRenderer& texts)
      : painter_(painter), textures_(textures), texts_(texts) {}

  void Draw();

 private:
  void DrawGraphic(const ui::Graphic& graphic, float scale, const media::Camera* camera);
  void DrawText(const ui::Text& text, const ScreenMap& map, float scale, float alpha);
  // Whether the graphic draws at all, and the clip of the masks above it.
  bool Clip(const ui::Graphic& graphic, const media::Camera* camera, std::optional<Rect>& clip);
  // The screen map of a transform's local plane: world space is screen pixels for screen
  // canvases, and goes through `camera` (when there is one) for world-space ones.
  ScreenMap MapOf(const Transform& transform, const media::Camera* camera);

  Painter& painter_;
  TextureCache& textures_;
  TextRenderer& texts_;
  std::vector<ui::Canvas*> batches_;
  std::vector<ui::Graphic*> graphics_;
  ui::VertexHelper mesh_;
  WorldPlacements placements_;
};

}  // namespace platform::desktop
