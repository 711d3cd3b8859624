/*
 * Selects row behaviour in the shared base by passing isVertical as false: axis 0 then adds the
 * children up end to end, while axis 1 treats each one separately across the row.
 */
#pragma once

#include "platform/core/reflect.hpp"
#include "platform/ui/layout/horizontal_or_vertical_layout_group.hpp"

namespace platform::ui {

// A row, left to right.
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
  void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
  void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
};

REFLECT_DERIVED(HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup);

}  // namespace platform::ui
