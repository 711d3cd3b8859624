#pragma once

#include <memory>
#include <vector>

#include "platform/core/awaitables.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/ui/recycling/bound_item_list.hpp"
#include "platform/ui/recycling/grid_adapter.hpp"
#include "platform/ui/recycling/grid_params.hpp"
#include "screenflow/adapters/my_grid_item_views_holder.hpp"
#include "screenflow/adapters/presenter_binder.hpp"

namespace screenflow {

// A recycling grid of cells made from one template, each cell view with its presenter, as the
// list form (BasicListAdapter); the grid lays its items out in rows of cells.
template <class TModel, class TView, class TPresenter>
class BasicGridAdapter
    : public platform::ui::GridAdapter<platform::ui::GridParams, MyGridItemViewsHolder> {
 public:
  platform::ui::BoundItemList<TModel>& Models() { return *models_; }

  void Awake() override {
    models_ = std::make_unique<platform::ui::BoundItemList<TModel>>(*this);
    binder_.TakeContainer();
  }

  platform::Task<> InitItemAdapter(std::vector<TModel> models) {
    co_await platform::WaitUntil([this] { return IsInitialized(); }, platform::FramePhase::Update,
                                 GetCancellationTokenOnDestroy());
    ResetItems(0, false, false);
    models_->ResetItems(std::move(models), false);
  }

  // Binds every cell of the visible rows again. std::logic_error during a visibility pass.
  void ForceUpdateFullVisibleItems() {
    const int perRow = CellsPerGroup();
    int lastRow = -1;
    for (const int index : binder_.BoundIndexes()) {
      if (index / perRow == lastRow) continue;
      lastRow = index / perRow;
      ForceUpdateViewsHolderIfVisible(lastRow);
    }
  }

  const std::shared_ptr<TPresenter>& GetPresenterAtIndex(int index) const {
    return binder_.GetPresenterAtIndex(index);
  }
  std::vector<std::shared_ptr<TPresenter>> GetPresenters() const { return binder_.GetPresenters(); }

 protected:
  void UpdateCellViewsHolder(MyGridItemViewsHolder& cell) override { binder_.Bind(cell, *models_); }

 private:
  std::unique_ptr<platform::ui::BoundItemList<TModel>> models_;
  detail::PresenterBinder<TModel, TView, TPresenter> binder_;
};

template <class M, class V, class P>
constexpr auto PlatformReflectFields(platform::ReflectTag<BasicGridAdapter<M, V, P>>) {
  return PlatformReflectFields(
      platform::ReflectTag<
          platform::ui::GridAdapter<platform::ui::GridParams, MyGridItemViewsHolder>>{});
}

}  // namespace screenflow
