/*
 * Keeps three maps keyed by string: the chosen item per category, the item states and the currency
 * balances. All start empty, and the loader fills them after resolving the owning controller.
 */
#pragma once

#include <memory>
#include <string>

#include "framework/data/i_local_data.hpp"
#include "metagame/data/i_tavex_local_data.hpp"
#include "metagame/data/tavex_currency_data.hpp"
#include "metagame/data/tavex_item_data.hpp"
#include "platform/core/ordered_map.hpp"
#include "platform/core/reflect.hpp"
#include "platform/di/type_key.hpp"

namespace metagame {

class TavexInventoryDataController;

// The player's currencies and items, and the chosen item of each category.
class TavexInventoryData final : public framework::ILocalData, public ITavexLocalData {
 public:
  platform::OrderedMap<std::string, std::string> CategoryToChosenItem;
  // After a load the items' table row pointers are null, because they are not among the stored
  // members; they must be attached before use.
  platform::OrderedMap<std::string, std::shared_ptr<TavexItemData>> IDToItemData;
  platform::OrderedMap<std::string, std::shared_ptr<TavexCurrencyData>> IDToCurrencyData;

  void Init() override {}
  platform::di::TypeKey ControllerType() const override {
    return platform::di::KeyOf<TavexInventoryDataController>();
  }
};
REFLECT(TavexInventoryData, CategoryToChosenItem, IDToItemData, IDToCurrencyData);

}  // namespace metagame
