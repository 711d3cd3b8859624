#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame_screens/collection/item_collection_item_model.hpp"
#include "metagame_screens/collection/item_collection_item_view.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"

namespace metagame_screens {

// Draws a collection cell: its picture, price, callbacks, and which buttons and frames show for
// the item's status, its unlock type and whether it is the selected or the used item of its
// category. One instance serves every cell; a game changes the drawing by registering a subclass.
class TavexCollectionItemViewHelper {
 public:
  using ModelPtr = std::shared_ptr<ItemCollectionItemModel>;
  using Dependencies =
      platform::di::Deps<framework::IGameAssets, metagame::TavexInventoryDataController>;

  TavexCollectionItemViewHelper(std::shared_ptr<framework::IGameAssets> gameAssets,
                                std::shared_ptr<metagame::TavexInventoryDataController> inventory);
  virtual ~TavexCollectionItemViewHelper() = default;

  // Loads the picture, then shows the price and the rest (SetViewItem). Until then the cell's
  // buttons do nothing, so a tap never acts on the item the cell showed before.
  virtual void BindDataItem(const ModelPtr& model, ItemCollectionItemView& view);
  virtual void DisposeItem(ItemCollectionItemView& /*view*/) {}
  virtual void SetViewItem(const ModelPtr& model, ItemCollectionItemView& view);
  virtual void SetButtonStatusAndBorderStatus(const ModelPtr& model, ItemCollectionItemView& view);
  // True without a currency, otherwise when the balance covers the price.
  virtual bool IsItemBuyCoinAble(const ModelPtr& model);

 private:
  platform::Task<> LoadThenShow(ModelPtr model, platform::Ref<ItemCollectionItemView> view);

  std::shared_ptr<framework::IGameAssets> gameAssets_;
  std::shared_ptr<metagame::TavexInventoryDataController> inventory_;
};

}  // namespace metagame_screens
