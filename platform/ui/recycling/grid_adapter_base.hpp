#pragma once

#include <memory>

#include "platform/ui/recycling/cell_group_views_holder.hpp"
#include "platform/ui/recycling/grid_params.hpp"
#include "platform/ui/recycling/list_adapter_base.hpp"

namespace platform::ui {

// A recycling list of rows of cells. Items are cells: ResetItems, ScrollTo and SmoothScrollTo
// take cell counts and indexes, while the laid-out items (ForceUpdateViewsHolderIfVisible,
// GetBaseItemViewsHolderIfVisible) are rows. The grid makes its rows itself: a row object under
// the content holding one copy of the cell template per column; the subclass makes the cell
// holders and binds each visible cell to its item.
class GridAdapterBase : public ListAdapterBase {
 public:
  int GetItemsCount() const override { return cellsCount_; }
  void ResetItems(int cellsCount, bool contentPanelEndEdgeStationary = false,
                  bool keepVelocity = false) override;
  void ScrollTo(int cellIndex, float normalizedOffsetFromViewportStart = 0,
                float normalizedPositionOfItemPivotToUse = 0) override;
  Task<> SmoothScrollTo(int cellIndex, float duration, float normalizedOffsetFromViewportStart = 0,
                        float normalizedPositionOfItemPivotToUse = 0) override;

  int CellsPerGroup() const { return GridParameters().CellsPerGroup(); }
  // The holder of a visible cell, or null.
  BaseItemViewsHolder* GetCellViewsHolderBaseIfVisible(int cellIndex) const;

  virtual GridParams& GridParameters() = 0;
  const GridParams& GridParameters() const {
    return const_cast<GridAdapterBase*>(this)->GridParameters();
  }
  BaseParams& BaseParameters() final { return GridParameters(); }

 protected:
  virtual std::unique_ptr<BaseItemViewsHolder> CreateCellViewsHolderBase() = 0;
  virtual void UpdateCellViewsHolderBase(BaseItemViewsHolder& cell) = 0;

 private:
  std::unique_ptr<BaseItemViewsHolder> CreateViewsHolderBase(int rowIndex) final;
  void UpdateViewsHolderBase(BaseItemViewsHolder& row) final;

  int cellsCount_ = 0;
};

}  // namespace platform::ui
