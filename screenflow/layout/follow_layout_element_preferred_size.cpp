/*
 * Resizes this rectangle by the gap between the layout group's preferred size and the target's
 * present size. With a width delta of 200, a preferred width of 150 and a target 100 wide, the
 * wanted delta is 250 before the limits.
 */
#include "screenflow/layout/follow_layout_element_preferred_size.hpp"

namespace screenflow {

using Axis = platform::RectTransform::Axis;

void FollowLayoutElementPreferredSize::SetLayoutHorizontal() {
  // Clears the record of both axes, so SetLayoutVertical must not clear it again or the driven
  // width would be lost.
  m_Tracker.Clear();
  if (!isValid || !fitWidth) return;
  const float current = rectTransform()->SizeDelta().x;
  const float wanted = current + target->PreferredWidth() - targetRectTransform->GetRect().width;
  if (Approximately(wanted, current)) return;  // the unclamped value, as authored
  Drive(Axis::Horizontal, Clamp(wanted, minValue.x, maxValue.x));
}

void FollowLayoutElementPreferredSize::SetLayoutVertical() {
  if (!isValid || !fitHeight) return;
  const float current = rectTransform()->SizeDelta().y;
  const float wanted =
      Clamp(current + target->PreferredHeight() - targetRectTransform->GetRect().height, minValue.y,
            maxValue.y);
  // The height is compared after clamping, so one already held at its limit is not set again.
  if (Approximately(wanted, current)) return;
  Drive(Axis::Vertical, wanted);
}

}  // namespace screenflow
