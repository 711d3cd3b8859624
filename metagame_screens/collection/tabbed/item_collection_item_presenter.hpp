#pragma once

#include <memory>
#include <string>

#include "framework/assets/i_game_assets.hpp"
#include "metagame/data/tavex_inventory_data.hpp"
#include "metagame_screens/collection/tabbed/base_item_collection_presenter.hpp"
#include "metagame_screens/collection/tabbed/item_collection_item_model.hpp"
#include "metagame_screens/collection/tabbed/item_collection_item_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens::tabbed {

// Shows an item's status (owned, unlocked, or locked; an item still in progress looks locked),
// whether it is the chosen item of a category, its price and picture, and wires its buttons.
class ItemCollectionItemPresenter final
    : public BaseItemCollectionPresenter<ItemCollectionItemView, ItemCollectionItemModel>,
      public std::enable_shared_from_this<ItemCollectionItemPresenter> {
 public:
  using Dependencies = platform::di::Deps<framework::IGameAssets, metagame::TavexInventoryData>;

  ItemCollectionItemPresenter(std::shared_ptr<framework::IGameAssets> gameAssets,
                              std::shared_ptr<metagame::TavexInventoryData> inventoryData);

  void BindData(const std::shared_ptr<ItemCollectionItemModel>& model) override;
  void Dispose() override;

 private:
  bool IsChosen(const std::string& id) const;
  platform::Task<> LoadImage(std::string address, int binding);

  std::shared_ptr<metagame::TavexInventoryData> inventoryData_;
  std::shared_ptr<ItemCollectionItemModel> model_;
  // Counts the bindings: a picture that arrives after the cell was bound again is dropped.
  int binding_ = 0;
};

}  // namespace metagame_screens::tabbed
