#pragma once

#include <functional>
#include <memory>

#include "metagame/blueprints/tavex_item_record.hpp"
#include "metagame/blueprints/tavex_shop_record.hpp"
#include "metagame/data/tavex_item_data.hpp"

namespace metagame_screens {

// One listed item of the collection screen, shared by the screen and the cell that shows it, so
// a change of selection reaches the cell at its next binding.
struct ItemCollectionItemModel {
  using Callback = std::function<void(const std::shared_ptr<ItemCollectionItemModel>&)>;

  // Position within its category's list.
  int ItemIndex = 0;
  // ItemIndex of the category's used (equipped) item; -1 when none is.
  int IndexItemUsed = -1;
  // ItemIndex of the category's highlighted item; -1 highlights none.
  int IndexItemSelected = 0;
  // The player's entry, with its rows attached.
  std::shared_ptr<metagame::TavexItemData> ItemData;
  Callback OnSelectItem;
  Callback OnBuyItem;
  Callback OnUseItem;

  const metagame::TavexItemRecord* ItemBlueprintRecord() const {
    return ItemData->ItemBlueprintRecord;
  }
  const metagame::TavexShopRecord* ShopBlueprintRecord() const {
    return ItemData->ShopBlueprintRecord;
  }
};

}  // namespace metagame_screens
