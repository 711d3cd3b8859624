#pragma once

#include <functional>
#include <memory>
#include <string>

#include "metagame/data/tavex_item_data.hpp"

namespace metagame_screens::tabbed {

// What every cell of the tabbed collection shows: an item with its place in the shop table.
struct BaseItemCollectionModel {
  virtual ~BaseItemCollectionModel() = default;

  int Index = 0;  // the shop row's position
  std::shared_ptr<metagame::TavexItemData> TavexItemInventoryData;
  std::string Category;
  std::function<void(const std::shared_ptr<BaseItemCollectionModel>&)> OnNotEnoughMoney;
};

}  // namespace metagame_screens::tabbed
