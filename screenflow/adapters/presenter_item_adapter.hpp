#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/di/di_extensions.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "platform/core/awaitables.hpp"
#include "platform/core/frame_phase.hpp"
#include "platform/core/task.hpp"
#include "platform/ui/recycling/base_item_views_holder.hpp"
#include "platform/ui/recycling/bound_item_list.hpp"

namespace screenflow::detail {

// What the single-template list and grid share over their recycling facility (AdapterBase): the
// bound models, filling them in, and the cell presenters: one per cell view, built through the
// current scene's container (taken when the adapter is created) the first time that view is
// bound, and kept with it for the adapter's life. A new cell gets SetView, OnViewReady,
// BindData; a reused one Dispose, BindData. The presenter of an item index is the one showing
// that item now: a presenter moved to another item no longer answers for the one it left.
template <class AdapterBase, class TModel, class TView, class TPresenter>
class PresenterItemAdapter : public AdapterBase {
 public:
  // The item models in display order; changing them lays the list out again.
  platform::ui::BoundItemList<TModel>& Models() { return *models_; }

  void Awake() override {
    models_ = std::make_unique<platform::ui::BoundItemList<TModel>>(*this);
    container_ = framework::DIExtensions::GetCurrentContainer();
  }

  // Once the list is set up: empties it, then shows `models` (visible cells created or bound
  // again, in order). Presenters and their views are kept.
  platform::Task<> InitItemAdapter(std::vector<TModel> models) {
    co_await platform::WaitUntil([this] { return this->IsInitialized(); },
                                 platform::FramePhase::Update,
                                 this->GetCancellationTokenOnDestroy());
    this->ResetItems(0, false, false);
    models_->ResetItems(std::move(models), false);
  }

  // The presenter showing the item; std::out_of_range when none does.
  const std::shared_ptr<TPresenter>& GetPresenterAtIndex(int index) const {
    const auto it = indexToPresenter_.find(index);
    if (it == indexToPresenter_.end()) {
      throw std::out_of_range("No cell presenter shows item " + std::to_string(index));
    }
    return it->second;
  }

  // The presenters of the items shown, by ascending item index.
  std::vector<std::shared_ptr<TPresenter>> GetPresenters() const {
    std::vector<std::shared_ptr<TPresenter>> presenters;
    presenters.reserve(indexToPresenter_.size());
    for (const auto& [index, presenter] : indexToPresenter_) presenters.push_back(presenter);
    return presenters;
  }

 protected:
  void Bind(platform::ui::BaseItemViewsHolder& holder) {
    const int index = holder.ItemIndex();
    if (index < 0 || index >= models_->Count()) return;
    const TModel& model = (*models_)[index];
    TView* view = holder.Root()->GetGameObject().template GetComponentInChildren<TView>(true);
    if (view == nullptr) {
      throw std::logic_error("The cell '" + holder.Root()->Name() + "' has no view to present");
    }
    std::shared_ptr<TPresenter> presenter;
    if (auto known = viewToPresenter_.find(view); known != viewToPresenter_.end()) {
      presenter = known->second;
      presenter->Dispose();
    } else {
      presenter = container_->template Instantiate<TPresenter>();
      viewToPresenter_.emplace(view, presenter);
      presenter->SetView(view);
      presenter->OnViewReady();
    }
    if (auto shown = presenterToIndex_.find(presenter.get());
        shown != presenterToIndex_.end() && shown->second != index) {
      indexToPresenter_.erase(shown->second);
    }
    presenterToIndex_[presenter.get()] = index;
    indexToPresenter_[index] = presenter;
    presenter->BindData(model);
  }

  // The item indexes the presenters show, ascending.
  std::vector<int> BoundIndexes() const {
    std::vector<int> indexes;
    indexes.reserve(indexToPresenter_.size());
    for (const auto& [index, presenter] : indexToPresenter_) indexes.push_back(index);
    return indexes;
  }

 private:
  std::unique_ptr<platform::ui::BoundItemList<TModel>> models_;
  std::shared_ptr<framework::IDependencyContainer> container_;
  std::unordered_map<const TView*, std::shared_ptr<TPresenter>> viewToPresenter_;
  std::map<int, std::shared_ptr<TPresenter>> indexToPresenter_;
  std::unordered_map<const TPresenter*, int> presenterToIndex_;
};

}  // namespace screenflow::detail
