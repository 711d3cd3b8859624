/*
 * Presents a grid as a list whose items are rows, so the list base scrolls and recycles rows while
 * this class translates cell indices. A cell's row is its index divided by the cells per group,
 * and its column is the remainder. Each row holder owns a full set of cells, which are bound again
 * whenever the row is given another index.
 */
#include "platform/ui/recycling/grid_adapter_base.hpp"

#include <stdexcept>

#include "platform/engine/engine.hpp"

namespace platform::ui {

void GridAdapterBase::ResetItems(int cellsCount, bool contentPanelEndEdgeStationary,
                                 bool keepVelocity) {
  // Stored before the rows are reset, because binding a row reads it to decide which cells are in
  // use.
  cellsCount_ = std::max(cellsCount, 0);
  const int perGroup = CellsPerGroup();
  // Rounds up so that a partly filled row counts: 7 cells at 3 per row give (7 + 2) / 3 = 3 rows,
  // and 0 cells give 0.
  ResetLayoutItems((cellsCount_ + perGroup - 1) / perGroup, GridParameters().defaultItemSize,
                   contentPanelEndEdgeStationary, keepVelocity);
}

void GridAdapterBase::ScrollTo(int cellIndex, float normalizedOffsetFromViewportStart,
                               float normalizedPositionOfItemPivotToUse) {
  // Cells of one row share a target: at 3 per row, cells 3 to 5 all scroll to row 1.
  ListAdapterBase::ScrollTo(cellIndex / CellsPerGroup(), normalizedOffsetFromViewportStart,
                            normalizedPositionOfItemPivotToUse);
}

Task<> GridAdapterBase::SmoothScrollTo(int cellIndex, float duration,
                                       float normalizedOffsetFromViewportStart,
                                       float normalizedPositionOfItemPivotToUse) {
  return ListAdapterBase::SmoothScrollTo(cellIndex / CellsPerGroup(), duration,
                                         normalizedOffsetFromViewportStart,
                                         normalizedPositionOfItemPivotToUse);
}

BaseItemViewsHolder* GridAdapterBase::GetCellViewsHolderBaseIfVisible(int cellIndex) const {
  // The division alone would not reject bad indices: -1 / 3 is 0, and the last row also holds
  // unused cells past the end.
  if (cellIndex < 0 || cellIndex >= cellsCount_) return nullptr;
  const auto* row = static_cast<const CellGroupViewsHolder*>(
      GetBaseItemViewsHolderIfVisible(cellIndex / CellsPerGroup()));
  return row ? row->Cells()[static_cast<std::size_t>(cellIndex % CellsPerGroup())].get() : nullptr;
}

std::unique_ptr<BaseItemViewsHolder> GridAdapterBase::CreateViewsHolderBase(int rowIndex) {
  const GridParams& p = GridParameters();
  RectTransform* content = p.content.Get();
  RectTransform* cellTemplate = p.cellPrefab.Get();
  if (!content || !cellTemplate) {
    throw std::logic_error("The grid '" + Name() + "' has no content or cell template");
  }
  GameObject& rowObject =
      GetGameObject().GetEngine().CreateGameObject("Row", content, TransformKind::Rect);
  auto& rowRect = static_cast<RectTransform&>(rowObject.GetTransform());
  auto row = std::make_unique<CellGroupViewsHolder>();
  row->InitWithRoot(rowRect, rowIndex);
  for (int k = 0; k < p.CellsPerGroup(); ++k) {
    std::unique_ptr<BaseItemViewsHolder> cell = CreateCellViewsHolderBase();
    // The index stays -1 until the row is bound to items.
    cell->Init(*cellTemplate, rowRect, -1);
    // Along the row at its column, filling the row's length.
    RectTransform& r = *cell->Root();
    // With cells 100 across and a spacing of 10, column 2 runs from 220 to 320.
    const float at = static_cast<float>(k) * (p.CellAcross() + p.cellSpacing);
    if (p.IsVertical()) {
      r.SetAnchorMin({0, 0});
      r.SetAnchorMax({0, 1});
      r.SetOffsetMin({at, 0});
      r.SetOffsetMax({at + p.CellAcross(), 0});
    } else {
      r.SetAnchorMin({0, 1});
      r.SetAnchorMax({1, 1});
      // Offsets are negative because columns count down from the upper edge while y grows upward.
      r.SetOffsetMin({0, -(at + p.CellAcross())});
      r.SetOffsetMax({0, -at});
    }
    row->AddCell(std::move(cell));
  }
  return row;
}

void GridAdapterBase::UpdateViewsHolderBase(BaseItemViewsHolder& holder) {
  auto& row = static_cast<CellGroupViewsHolder&>(holder);
  // Row 2 at 3 per row starts at cell 6; with 7 cells in total, only its first cell stays active.
  const int first = row.ItemIndex() * CellsPerGroup();
  for (std::size_t k = 0; k < row.Cells().size(); ++k) {
    BaseItemViewsHolder& cell = *row.Cells()[k];
    const int index = first + static_cast<int>(k);
    RectTransform* root = cell.Root();
    if (!root) continue;
    const bool used = index < cellsCount_;
    // Set in both directions, since a recycled row may have hidden this cell earlier.
    root->GetGameObject().SetActive(used);
    if (!used) continue;
    cell.SetItemIndex(index);
    UpdateCellViewsHolderBase(cell);
  }
}

}  // namespace platform::ui
