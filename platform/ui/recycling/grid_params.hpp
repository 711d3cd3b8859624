#pragma once

#include "platform/core/reflect.hpp"
#include "platform/ui/recycling/base_params.hpp"

namespace platform::ui {

// The settings of a recycling grid: a list of rows, each a row of cells made from the cell
// template, `cellSpacing` apart: `maxCellsPerGroup` of them when above 0, otherwise as many as
// fit across the content. A row is as long as the cell template unless defaultItemSize is set
// above 0.
struct GridParams : BaseParams {
  GridParams() { defaultItemSize = 0; }

  // Also validates the cell template, takes the row length from it and works out the cells per
  // row.
  void InitIfNeeded(ListAdapterBase& adapter) override;

  int CellsPerGroup() const noexcept { return cellsPerGroup_; }
  // A cell's length across the list (its width in a vertical grid).
  float CellAcross() const noexcept { return cellAcross_; }

  Ref<RectTransform> cellPrefab;
  float cellSpacing = 0;
  int maxCellsPerGroup = 0;

 private:
  int cellsPerGroup_ = 1;
  float cellAcross_ = 0;
};

REFLECT_DERIVED(GridParams, BaseParams, cellPrefab, cellSpacing, maxCellsPerGroup);

}  // namespace platform::ui
