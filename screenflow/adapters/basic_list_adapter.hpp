#pragma once

#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/awaitables.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/ui/recycling/base_params.hpp"
#include "platform/ui/recycling/bound_item_list.hpp"
#include "platform/ui/recycling/list_adapter.hpp"
#include "screenflow/adapters/my_list_item_views_holder.hpp"
#include "screenflow/adapters/presenter_binder.hpp"

namespace screenflow {

// A recycling list of cells made from one template, each cell view with its presenter (a
// BaseUIItemPresenter<TView, TModel>). Only the cells in sight exist; a cell scrolled out is
// reused for an item that comes in, its presenter bound to that item's model.
template <class TModel, class TView, class TPresenter>
class BasicListAdapter
    : public platform::ui::ListAdapter<platform::ui::BaseParams, MyListItemViewsHolder> {
 public:
  // The item models in display order; changing them lays the list out again.
  platform::ui::BoundItemList<TModel>& Models() { return *models_; }

  void Awake() override {
    models_ = std::make_unique<platform::ui::BoundItemList<TModel>>(*this);
    binder_.TakeContainer();
  }

  // Once the list is set up: empties it, then shows `models` (visible cells created or bound
  // again, in order). Presenters and their views are kept.
  platform::Task<> InitItemAdapter(std::vector<TModel> models) {
    co_await platform::WaitUntil([this] { return IsInitialized(); }, platform::FramePhase::Update,
                                 GetCancellationTokenOnDestroy());
    ResetItems(0, false, false);
    models_->ResetItems(std::move(models), false);
  }

  // Binds every visible cell again. std::logic_error during a visibility pass.
  void ForceUpdateFullVisibleItems() {
    for (const int index : binder_.BoundIndexes()) ForceUpdateViewsHolderIfVisible(index);
  }

  // The presenter showing the item; std::out_of_range when none does.
  const std::shared_ptr<TPresenter>& GetPresenterAtIndex(int index) const {
    return binder_.GetPresenterAtIndex(index);
  }
  // The presenters of the items shown, by ascending item index.
  std::vector<std::shared_ptr<TPresenter>> GetPresenters() const { return binder_.GetPresenters(); }

 protected:
  std::unique_ptr<MyListItemViewsHolder> CreateViewsHolder(int itemIndex) override {
    auto holder = std::make_unique<MyListItemViewsHolder>();
    holder->Init(*parameters.itemPrefab, *parameters.content, itemIndex);
    return holder;
  }
  void UpdateViewsHolder(MyListItemViewsHolder& holder) override { binder_.Bind(holder, *models_); }

 private:
  std::unique_ptr<platform::ui::BoundItemList<TModel>> models_;
  detail::PresenterBinder<TModel, TView, TPresenter> binder_;
};

// Its serialized fields are the list's.
template <class M, class V, class P>
constexpr auto PlatformReflectFields(platform::ReflectTag<BasicListAdapter<M, V, P>>) {
  return PlatformReflectFields(
      platform::ReflectTag<
          platform::ui::ListAdapter<platform::ui::BaseParams, MyListItemViewsHolder>>{});
}

}  // namespace screenflow
