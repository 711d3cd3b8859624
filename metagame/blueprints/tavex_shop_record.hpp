#pragma once

#include <string>

#include "metagame/blueprints/unlock_type.hpp"
#include "platform/core/reflect.hpp"

namespace metagame {

// The price of an item (keyed by the item's id).
struct TavexShopRecord {
  std::string Id;
  metagame::UnlockType UnlockType = UnlockType::None;
  std::string CurrencyID;
  // The amount of CurrencyID; for an Ads unlock, the number of rewarded ads to watch.
  int Price = 0;
};
REFLECT(TavexShopRecord, Id, UnlockType, CurrencyID, Price);

}  // namespace metagame
