#pragma once

#include <functional>
#include <memory>

#include "metagame_screens/collection/tabbed/base_item_collection_model.hpp"

namespace metagame_screens::tabbed {

// A cell of the tabbed collection: its item with the select and buy requests.
struct ItemCollectionItemModel : BaseItemCollectionModel {
  using Callback = std::function<void(const std::shared_ptr<ItemCollectionItemModel>&)>;

  Callback OnSelected;
  Callback OnBuy;
};

}  // namespace metagame_screens::tabbed
