/*
 * Lets a pointer through only inside the mask's rectangle; a disabled mask, or one without a rect
 * transform, blocks nothing.
 */
#include "platform/ui/core/mask.hpp"

#include "platform/ui/core/ui_rect.hpp"

namespace platform::ui {

bool Mask::IsRaycastLocationValid(Vector2 screenPoint) const {
  if (!IsActiveAndEnabled()) return true;
  const RectTransform* rect = RectOf(*this);
  return !rect || RectangleContainsScreenPoint(*rect, screenPoint);
}

}  // namespace platform::ui
