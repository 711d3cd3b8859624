/*
 * Connects a grid cell to the view helper: binding and disposal both go straight to it, and the
 * presenter keeps no copy of the model.
 */
#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame_screens/collection/item_collection_item_model.hpp"
#include "metagame_screens/collection/item_collection_item_view.hpp"
#include "metagame_screens/collection/tavex_collection_item_view_helper.hpp"
#include "platform/di/deps.hpp"
#include "screenflow/adapters/base_ui_item_presenter.hpp"

namespace metagame_screens {

// A collection cell; the drawing is the view helper's.
class ItemCollectionItemPresenter final
    : public screenflow::BaseUIItemPresenter<ItemCollectionItemView,
                                             std::shared_ptr<ItemCollectionItemModel>> {
 public:
  using Dependencies =
      platform::di::Deps<framework::IGameAssets, metagame::TavexInventoryDataController,
                         TavexCollectionItemViewHelper>;

  // The inventory controller is accepted because Dependencies lists it, but it is not stored.
  ItemCollectionItemPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                              std::shared_ptr<metagame::TavexInventoryDataController> /*inventory*/,
                              std::shared_ptr<TavexCollectionItemViewHelper> viewHelper)
      : BaseUIItemPresenter(std::move(gameAssets)), viewHelper_(std::move(viewHelper)) {}

  // Without a view there is nothing to draw on, so the call is ignored and the model is not
  // remembered for later.
  void BindData(const std::shared_ptr<ItemCollectionItemModel>& model) override {
    if (View() != nullptr) viewHelper_->BindDataItem(model, *View());
  }
  // A presenter that has no view skips the helper but still runs the base disposal.
  void Dispose() override {
    if (View() != nullptr) viewHelper_->DisposeItem(*View());
    BaseUIItemPresenter::Dispose();
  }

 private:
  std::shared_ptr<TavexCollectionItemViewHelper> viewHelper_;
};

}  // namespace metagame_screens
