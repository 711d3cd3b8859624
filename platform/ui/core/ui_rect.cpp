/*
 * Maps screen points into a rectangle's local space, where the containment test needs no special
 * handling for rotation or scale.
 */
#include "platform/ui/core/ui_rect.hpp"

namespace platform::ui {

Vector2 ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint) {
  return Vector2(rect.InverseTransformPoint(Vector3(screenPoint)));
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  return rect.GetRect().Contains(ScreenPointToLocalPointInRectangle(rect, screenPoint));
}

}  // namespace platform::ui
