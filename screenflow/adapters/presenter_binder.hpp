#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/di/di_extensions.hpp"
#include "framework/di/i_dependency_container.hpp"
#include "platform/ui/recycling/base_item_views_holder.hpp"
#include "platform/ui/recycling/bound_item_list.hpp"

namespace screenflow::detail {

// The cell presenters of a single-template list or grid: one per cell view, built through the
// container the first time that view is bound and kept with it for the adapter's life. A new
// cell gets SetView, OnViewReady, BindData; a reused one Dispose, BindData. The presenter of an
// item index is the one showing that item now: a presenter moved to another item no longer
// answers for the one it left.
template <class TModel, class TView, class TPresenter>
class PresenterBinder {
 public:
  void Bind(platform::ui::BaseItemViewsHolder& holder,
            const platform::ui::BoundItemList<TModel>& models) {
    const int index = holder.ItemIndex();
    if (index < 0 || index >= models.Count()) return;
    const TModel& model = models[index];
    TView* view = holder.Root()->GetGameObject().template GetComponentInChildren<TView>(true);
    if (view == nullptr) {
      throw std::logic_error("The cell '" + holder.Root()->Name() + "' has no view to present");
    }
    std::shared_ptr<TPresenter> presenter;
    if (auto known = viewToPresenter_.find(view); known != viewToPresenter_.end()) {
      presenter = known->second;
      presenter->Dispose();
    } else {
      if (!container_) container_ = framework::DIExtensions::GetCurrentContainer();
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

  // The container is taken when the adapter is created (the current scene's).
  void TakeContainer() { container_ = framework::DIExtensions::GetCurrentContainer(); }

  int ViewCount() const { return static_cast<int>(viewToPresenter_.size()); }

  // std::out_of_range for an index no presenter shows.
  const std::shared_ptr<TPresenter>& GetPresenterAtIndex(int index) const {
    const auto it = indexToPresenter_.find(index);
    if (it == indexToPresenter_.end()) {
      throw std::out_of_range("No cell presenter shows item " + std::to_string(index));
    }
    return it->second;
  }

  // By ascending item index.
  std::vector<std::shared_ptr<TPresenter>> GetPresenters() const {
    std::vector<std::shared_ptr<TPresenter>> presenters;
    presenters.reserve(indexToPresenter_.size());
    for (const auto& [index, presenter] : indexToPresenter_) presenters.push_back(presenter);
    return presenters;
  }

  // The item indexes the presenters show, ascending.
  std::vector<int> BoundIndexes() const {
    std::vector<int> indexes;
    indexes.reserve(indexToPresenter_.size());
    for (const auto& [index, presenter] : indexToPresenter_) indexes.push_back(index);
    return indexes;
  }

 private:
  std::shared_ptr<framework::IDependencyContainer> container_;
  std::unordered_map<const TView*, std::shared_ptr<TPresenter>> viewToPresenter_;
  std::map<int, std::shared_ptr<TPresenter>> indexToPresenter_;
  std::unordered_map<const TPresenter*, int> presenterToIndex_;
};

}  // namespace screenflow::detail
