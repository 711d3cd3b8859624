/*
 * Serves as the common base for tabbed cell presenters, passing the model as a shared pointer and
 * inheriting the base constructors.
 */
#pragma once

#include <memory>
#include <type_traits>

#include "metagame_screens/collection/tabbed/base_item_collection_model.hpp"
#include "metagame_screens/collection/tabbed/base_item_collection_view.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace metagame_screens::tabbed {

// The cell presenter of a tabbed-collection view and model pair.
template <class TView, class TModel>
class BaseItemCollectionPresenter
    : public screenflow::BaseUIItemPresenter<TView, std::shared_ptr<TModel>> {
  // A view or model not derived from the tabbed bases stops the build here, with the cause in
  // plain sight.
  static_assert(std::is_base_of_v<BaseItemCollectionView, TView> &&
                std::is_base_of_v<BaseItemCollectionModel, TModel>);

 public:
  using screenflow::BaseUIItemPresenter<TView, std::shared_ptr<TModel>>::BaseUIItemPresenter;
};

}  // namespace metagame_screens::tabbed
