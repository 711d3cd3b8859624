#pragma once

#include "platform/core/reflect.hpp"
#include "platform/ui/recycling/grid_adapter.hpp"
#include "platform/ui/recycling/grid_params.hpp"
#include "screenflow/adapters/my_grid_item_views_holder.hpp"
#include "screenflow/adapters/presenter_item_adapter.hpp"

namespace screenflow {

// A recycling grid of cells made from one template, each cell view with its presenter, as the
// list form (BasicListAdapter); the grid lays its items out in rows of cells.
template <class TModel, class TView, class TPresenter>
class BasicGridAdapter
    : public detail::PresenterItemAdapter<
          platform::ui::GridAdapter<platform::ui::GridParams, MyGridItemViewsHolder>, TModel, TView,
          TPresenter> {
 public:
  // Binds every cell of the visible rows again. std::logic_error during a visibility pass.
  void ForceUpdateFullVisibleItems() {
    const int perRow = this->CellsPerGroup();
    int lastRow = -1;
    for (const int index : this->BoundIndexes()) {
      if (index / perRow == lastRow) continue;
      lastRow = index / perRow;
      this->ForceUpdateViewsHolderIfVisible(lastRow);
    }
  }

 protected:
  void UpdateCellViewsHolder(MyGridItemViewsHolder& cell) override { this->Bind(cell); }
};

template <class M, class V, class P>
constexpr auto PlatformReflectFields(platform::ReflectTag<BasicGridAdapter<M, V, P>>) {
  return PlatformReflectFields(
      platform::ReflectTag<
          platform::ui::GridAdapter<platform::ui::GridParams, MyGridItemViewsHolder>>{});
}

}  // namespace screenflow
