/*
 * Arranges children in a column by handing the shared base class an axis, 0 for widths or 1 for
 * heights, with the same true flag in every call.
 */
#pragma once

#include "platform/core/reflect.hpp"
#include "platform/ui/layout/horizontal_or_vertical_layout_group.hpp"

namespace platform::ui {

// A column, top to bottom.
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
};

REFLECT_DERIVED(VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup);

}  // namespace platform::ui
