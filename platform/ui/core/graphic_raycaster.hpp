#pragma once

#include <vector>

#include "platform/core/math.hpp"
#include "platform/engine/component.hpp"

namespace platform::ui {

class Graphic;

// One pointer hit: the graphic under the pointer and where it sorts, top-most last in the keys.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Vector2 screenPosition;
  int sortingLayer = 0;
  int sortingOrder = 0;
  int renderOrder = 0;
  int depth = 0;  // draw order within the batch
};

// Lets pointers hit the graphics of the canvas on its object (those whose nearest canvas it is;
// a nested canvas needs a raycaster of its own).
class GraphicRaycaster : public Component {
 public:
  // Every raycast target under `screenPoint` on every canvas with an enabled raycaster, top-most
  // first: higher sorting layer, then higher sorting order, then the batch drawn later, then the
  // graphic drawn later. `results` is cleared first.
  static void RaycastAll(Vector2 screenPoint, std::vector<RaycastResult>& results);
};

}  // namespace platform::ui
