#pragma once

#include <memory>

#include "platform/core/reflect.hpp"
#include "platform/ui/recycling/base_params.hpp"
#include "platform/ui/recycling/list_adapter.hpp"
#include "screenflow/adapters/my_list_item_views_holder.hpp"
#include "screenflow/adapters/presenter_item_adapter.hpp"

namespace screenflow {

// A recycling list of cells made from one template, each cell view with its presenter (a
// BaseUIItemPresenter<TView, TModel>). Only the cells in sight exist; a cell scrolled out is
// reused for an item that comes in, its presenter bound to that item's model.
template <class TModel, class TView, class TPresenter>
class BasicListAdapter
    : public detail::PresenterItemAdapter<
          platform::ui::ListAdapter<platform::ui::BaseParams, MyListItemViewsHolder>, TModel, TView,
          TPresenter> {
 public:
  // Binds every visible cell again. std::logic_error during a visibility pass.
  void ForceUpdateFullVisibleItems() {
    for (const int index : this->BoundIndexes()) this->ForceUpdateViewsHolderIfVisible(index);
  }

 protected:
  std::unique_ptr<MyListItemViewsHolder> CreateViewsHolder(int itemIndex) override {
    auto holder = std::make_unique<MyListItemViewsHolder>();
    holder->Init(*this->parameters.itemPrefab, *this->parameters.content, itemIndex);
    return holder;
  }
  void UpdateViewsHolder(MyListItemViewsHolder& holder) override { this->Bind(holder); }
};

// Its serialized fields are the list's.
template <class M, class V, class P>
constexpr auto PlatformReflectFields(platform::ReflectTag<BasicListAdapter<M, V, P>>) {
  return PlatformReflectFields(
      platform::ReflectTag<
          platform::ui::ListAdapter<platform::ui::BaseParams, MyListItemViewsHolder>>{});
}

}  // namespace screenflow
