#pragma once

#include "platform/engine/rect_transform.hpp"

namespace platform::ui {

// The layout sizes of a rectangle, from the enabled layout elements on its object: for each
// property the element with the highest priority that has an opinion (a value of 0 or more) wins,
// the largest value among equal priorities. The preferred size is never below the minimum.
class LayoutUtility {
 public:
  static float GetMinWidth(const RectTransform& rect);
  static float GetPreferredWidth(const RectTransform& rect);
  static float GetFlexibleWidth(const RectTransform& rect);
  static float GetMinHeight(const RectTransform& rect);
  static float GetPreferredHeight(const RectTransform& rect);
  static float GetFlexibleHeight(const RectTransform& rect);
  // axis 0: horizontal, 1: vertical.
  static float GetMinSize(const RectTransform& rect, int axis);
  static float GetPreferredSize(const RectTransform& rect, int axis);
  static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace platform::ui
