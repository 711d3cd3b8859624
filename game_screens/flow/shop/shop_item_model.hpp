#pragma once

#include <memory>

#include "framework/assets/i_game_assets.hpp"
#include "metagame/controllers/tavex_inventory_data_controller.hpp"
#include "metagame/data/tavex_item_data.hpp"
#include "platform/ui/core/sprite.hpp"

namespace game_screens::flow {

// One cell of the shop's item grid: the item with its rows and its loaded icon.
struct ShopItemModel {
  std::shared_ptr<metagame::TavexItemData> ItemData;
  std::shared_ptr<metagame::TavexInventoryDataController> InventoryDataController;
  std::shared_ptr<framework::IGameAssets> GameAssets;
  std::shared_ptr<const platform::ui::Sprite> ItemImage;
};

}  // namespace game_screens::flow
