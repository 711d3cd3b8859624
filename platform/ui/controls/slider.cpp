/*
 * Keeps a value in its range and shows it through the anchors of the fill and the handle. Value
 * changes pass through Set, which clamps, drops a value equal to the current one, redraws, and
 * then tells listeners if asked.
 */
#include "platform/ui/controls/slider.hpp"

#include <algorithm>
#include <cmath>

namespace platform::ui {

float Slider::ClampValue(float v) const {
  // The bounds may be given in reverse, while std::clamp needs the lower one first.
  const float lo = std::min(minValue, maxValue);
  const float hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalizedValue() const {
  // Equal bounds would divide by zero. Reversed bounds work: 8 between 10 and 0 gives -2 / -10 =
  // 0.2.
  if (minValue == maxValue) return 0;
  return Clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float v) {
  SetValue(LerpUnclamped(minValue, maxValue, Clamp01(v)));
}

void Slider::SetMinValue(float v) {
  minValue = v;
  Set(value, true);
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  maxValue = v;
  Set(value, true);
  // Needed even when Set returns early: raising the maximum from 1 to 2 keeps a value of 0.5 but
  // halves its share to 0.25.
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  wholeNumbers = v;
  Set(value, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fillRect = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handleRect = rect;
  UpdateVisuals();
}

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  if (v == value) return;
  value = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value);
}

void Slider::UpdateVisuals() {
  const bool vertical = direction == Direction::BottomToTop || direction == Direction::TopToBottom;
  const bool reversed = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  const float t = NormalizedValue();
  const int axis = vertical ? 1 : 0;
  auto withAxis = [axis](Vector2 v, float x) {
    (axis == 0 ? v.x : v.y) = x;
    return v;
  };
  if (RectTransform* fill = fillRect.Get()) {
    // At t = 0.3 a reversed fill spans 0.7 to 1, with the handle at 0.7.
    Vector2 anchorMin = withAxis(fill->AnchorMin(), reversed ? 1 - t : 0);
    Vector2 anchorMax = withAxis(fill->AnchorMax(), reversed ? 1 : t);
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect.Get()) {
    const float at = reversed ? 1 - t : t;
    handle->SetAnchorMin(withAxis(handle->AnchorMin(), at));
    handle->SetAnchorMax(withAxis(handle->AnchorMax(), at));
  }
}

}  // namespace platform::ui
