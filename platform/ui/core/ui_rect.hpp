#pragma once

#include "platform/core/math.hpp"
#include "platform/engine/rect_transform.hpp"

namespace platform::ui {

// The object's rect transform, or null when it has a plain transform.
inline RectTransform* RectOf(const GameObject& object) {
  return dynamic_cast<RectTransform*>(&object.GetTransform());
}
inline RectTransform* RectOf(const Component& component) {
  return RectOf(component.GetGameObject());
}

// Whether a screen point (pixels from the lower left corner, which is world space for the screen
// canvases) falls inside the rectangle, edges included, whatever its rotation and scale.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

// A screen point in the rectangle's own space (where its rect is drawn).
Vector2 ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint);

}  // namespace platform::ui
