/*
 * Completes a grid's settings: the base settings first, then the cell template's size, from which
 * the row length and the number of cells per row follow.
 */
#include "platform/ui/recycling/grid_params.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/ui/recycling/list_adapter_base.hpp"

namespace platform::ui {

void GridParams::InitIfNeeded(ListAdapterBase& adapter) {
  BaseParams::InitIfNeeded(adapter);
  RectTransform* cell = cellPrefab.Get();
  if (!cell) throw std::invalid_argument("The grid '" + adapter.Name() + "' has no cell template");
  ValidateTemplateSize(*cell);
  cell->GetGameObject().SetActive(false);
  const Vector2 size = cell->GetRect().Size();
  cellAcross_ = IsVertical() ? size.x : size.y;
  if (defaultItemSize <= 0) defaultItemSize = IsVertical() ? size.y : size.x;
  const Rect contentRect = content->GetRect();
  const float across =
      (IsVertical() ? contentRect.width : contentRect.height) -
      static_cast<float>(IsVertical() ? contentPadding.Horizontal() : contentPadding.Vertical());
  // A row of n cells has n - 1 gaps, so one gap is added before dividing: 300 across with cells of
  // 100 spaced 10 apart gives floor(310 / 110) = 2. The 0.001 keeps an exact fit from rounding
  // down.
  const int fit = cellAcross_ + cellSpacing > 0
                      ? static_cast<int>(std::floor((across + cellSpacing + 0.001f) /
                                                    (cellAcross_ + cellSpacing)))
                      : 1;
  cellsPerGroup_ = maxCellsPerGroup > 0 ? maxCellsPerGroup : std::max(1, fit);
}

}  // namespace platform::ui
