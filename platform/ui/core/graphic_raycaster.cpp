/*
 * Collects the graphics under a screen point, batch by batch, and sorts them top-most first. Each
 * graphic passes the cheap flag and raycaster checks, then the rectangle test, and last the walk
 * through the filters above it.
 */
#include "platform/ui/core/graphic_raycaster.hpp"

#include <algorithm>

#include "platform/ui/core/canvas.hpp"
#include "platform/ui/core/graphic.hpp"
#include "platform/ui/core/ui_rect.hpp"

namespace platform::ui {
namespace {

bool HasRaycaster(const Canvas& canvas) {
  const auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
  return raycaster && raycaster->IsActiveAndEnabled();
}

// Reused between calls: pointer routing runs every frame a pointer is down.
struct Scratch {
  std::vector<Canvas*> batches;
  std::vector<Graphic*> graphics;
};

// One shared set of lists, so a Raycast override must not call RaycastAll: the inner call would
// refill the lists the outer one is walking.
Scratch& ScratchSpace() {
  static Scratch scratch;
  return scratch;
}

}  // namespace

void GraphicRaycaster::RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  results.clear();
  Scratch& s = ScratchSpace();
  Canvas::CollectBatches(s.batches);
  for (std::size_t order = 0; order < s.batches.size(); ++order) {
    const Canvas& batch = *s.batches[order];
    // Screen points match world space only for screen canvases. Skipped batches still use up an
    // order number, which leaves the sorting unaffected.
    if (batch.GetRenderMode() == RenderMode::WorldSpace) continue;
    batch.CollectGraphics(s.graphics);
    for (std::size_t depth = 0; depth < s.graphics.size(); ++depth) {
      Graphic& g = *s.graphics[depth];
      if (!g.RaycastTarget()) continue;
      const RectTransform* rect = g.GetRectTransform();
      // The nearest canvas may be nested inside the batch, so the raycaster is looked up there and
      // not on the batch's own canvas.
      const Canvas* canvas = g.GetCanvas();
      if (!rect || !canvas || !HasRaycaster(*canvas)) continue;
      if (!RectangleContainsScreenPoint(*rect, screenPoint) || !g.Raycast(screenPoint)) continue;
      results.push_back(RaycastResult{&g.GetGameObject(), &g, screenPoint,
                                      batch.SortingLayerValue(), batch.SortingOrder(),
                                      static_cast<int>(order), static_cast<int>(depth)});
    }
  }
  // Batches come in draw order, so the render order already folds in layer and sorting order.
  std::stable_sort(results.begin(), results.end(),
                   [](const RaycastResult& a, const RaycastResult& b) {
                     // Hits with (renderOrder, depth) of (0, 5), (1, 0) and (1, 2) come out as (1,
                     // 2), (1, 0), (0, 5).
                     if (a.renderOrder != b.renderOrder) return a.renderOrder > b.renderOrder;
                     return a.depth > b.depth;
                   });
}

}  // namespace platform::ui
