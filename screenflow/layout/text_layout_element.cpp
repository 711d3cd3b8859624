/*
 * Sizes the rectangle to its text's preferred size, within the limits, one axis per layout call.
 */
#include "screenflow/layout/text_layout_element.hpp"

namespace screenflow {

using Axis = platform::RectTransform::Axis;

void TextLayoutElement::SetLayoutHorizontal() {
  // Drops the records of both axes, so the horizontal call must come before the vertical one.
  m_Tracker.Clear();
  if (!isValid || !fitWidth) return;
  const float preferred = text->PreferredWidth();
  if (Approximately(preferred, rectTransform()->SizeDelta().x)) return;
  Drive(Axis::Horizontal, Clamp(preferred, minValue.x, maxValue.x));
}

void TextLayoutElement::SetLayoutVertical() {
  if (!isValid || !fitHeight) return;
  Drive(Axis::Vertical, Clamp(text->PreferredHeight(), minValue.y, maxValue.y));
}

}  // namespace screenflow
