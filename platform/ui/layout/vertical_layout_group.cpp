/*
 * Calculates a column's widths after the base class has collected the children.
 */
#include "platform/ui/layout/vertical_layout_group.hpp"

namespace platform::ui {

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}

}  // namespace platform::ui
