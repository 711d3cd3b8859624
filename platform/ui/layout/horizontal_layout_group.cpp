/*
 * Gathers the children through the base class before totalling their widths along the row.
 */
#include "platform/ui/layout/horizontal_layout_group.hpp"

namespace platform::ui {

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  HorizontalOrVerticalLayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}

}  // namespace platform::ui
