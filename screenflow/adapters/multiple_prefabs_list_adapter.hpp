#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/di/di_extensions.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/reflect.hpp"
#include "platform/core/task.hpp"
#include "platform/ui/recycling/bound_item_list.hpp"
#include "platform/ui/recycling/list_adapter.hpp"
#include "screenflow/adapters/multiple_prefabs_model.hpp"
#include "screenflow/adapters/multiple_prefabs_params.hpp"
#include "screenflow/adapters/my_list_item_views_holder.hpp"

namespace screenflow {

// A recycling list whose items pick their cell template and presenter class by their model
// (TModel, a MultiplePrefabsModel, held by pointer). A cell is only reused for an item of the
// same presenter class. Each cell view keeps the presenter it was last bound with: a new one is
// built (SetView, BindData, then OnViewReady) when the view is new or its item wants another
// class; a reused one gets Dispose, then BindData. Each binding is disposed once.
template <class TModel, class TView, class TPresenter>
class MultiplePrefabsListAdapter
    : public platform::ui::ListAdapter<MultiplePrefabsParams, MyListItemViewsHolder> {
  static_assert(std::is_base_of_v<MultiplePrefabsModel, TModel>);

 public:
  using Model = std::shared_ptr<TModel>;

  platform::ui::BoundItemList<Model>& Models() { return *models_; }

  void Awake() override {
    models_ = std::make_unique<platform::ui::BoundItemList<Model>>(*this);
    container_ = framework::DIExtensions::GetCurrentContainer();
  }

  // Ends every binding, fills the list as the single-template lists do, then gives each item
  // the size of its template (std::out_of_range for a template name the list does not have).
  platform::Task<> InitItemAdapter(std::vector<Model> models) {
    for (auto& [view, cell] : cells_) Unbind(cell);
    co_await platform::WaitUntil([this] { return IsInitialized(); }, platform::FramePhase::Update,
                                 GetCancellationTokenOnDestroy());
    ResetItems(0, false, false);
    models_->ResetItems(std::move(models), false);
    for (int i = 0; i < models_->Count(); ++i) {
      RequestChangeItemSizeAndUpdateLayout(i, parameters.ItemSizes.at((*models_)[i]->PrefabName()),
                                           false, true, false);
    }
  }

 protected:
  std::unique_ptr<MyListItemViewsHolder> CreateViewsHolder(int itemIndex) override {
    auto holder = std::make_unique<MyListItemViewsHolder>();
    holder->Init(*parameters.ItemPrefabs.at((*models_)[itemIndex]->PrefabName()),
                 *parameters.content, itemIndex);
    return holder;
  }

  bool IsRecyclable(MyListItemViewsHolder& holder, int indexOfItemThatWillBecomeVisible,
                    float sizeOfItemThatWillBecomeVisible) override {
    (void)sizeOfItemThatWillBecomeVisible;
    const int shown = holder.ItemIndex();
    if (shown < 0 || shown >= models_->Count()) return false;
    return &(*models_)[shown]->PresenterType() ==
           &(*models_)[indexOfItemThatWillBecomeVisible]->PresenterType();
  }

  void UpdateViewsHolder(MyListItemViewsHolder& holder) override {
    const int index = holder.ItemIndex();
    if (index < 0 || index >= models_->Count()) return;
    const Model& model = (*models_)[index];
    TView* view = holder.Root()->GetGameObject().template GetComponentInChildren<TView>(true);
    if (view == nullptr) {
      throw std::logic_error("The cell '" + holder.Root()->Name() + "' has no view to present");
    }
    Cell& cell = cells_[view];
    const bool fresh = cell.presenter == nullptr || cell.type != &model->PresenterType();
    if (fresh) {
      Unbind(cell);
      auto built =
          std::dynamic_pointer_cast<TPresenter>(model->PresenterType().create(*container_));
      if (!built) throw std::bad_cast();
      cell = Cell{std::move(built), &model->PresenterType(), false};
      cell.presenter->SetView(view);
    } else {
      Unbind(cell);
    }
    cell.presenter->BindData(*model);
    cell.bound = true;
    if (fresh) cell.presenter->OnViewReady();
  }

 private:
  struct Cell {
    std::shared_ptr<TPresenter> presenter;
    const ItemPresenterClass* type = nullptr;
    bool bound = false;
  };

  static void Unbind(Cell& cell) {
    if (!cell.bound) return;
    cell.bound = false;
    cell.presenter->Dispose();
  }

  std::unique_ptr<platform::ui::BoundItemList<Model>> models_;
  std::shared_ptr<framework::IDependencyContainer> container_;
  std::unordered_map<const TView*, Cell> cells_;
};

template <class M, class V, class P>
constexpr auto PlatformReflectFields(platform::ReflectTag<MultiplePrefabsListAdapter<M, V, P>>) {
  return PlatformReflectFields(
      platform::ReflectTag<
          platform::ui::ListAdapter<MultiplePrefabsParams, MyListItemViewsHolder>>{});
}

}  // namespace screenflow
