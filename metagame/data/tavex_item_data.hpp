#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "metagame/blueprints/tavex_item_record.hpp"
#include "metagame/blueprints/tavex_shop_record.hpp"
#include "platform/core/reflect.hpp"

namespace metagame {

// The player's state of one item. The table rows are attached by the inventory whenever the
// tables load; they are never stored.
class TavexItemData {
 public:
  enum class Status : std::int32_t { Owned = 0, Unlocked = 1, InProgress = 2, Locked = 3 };

  // Owned first, Locked last, then fewer remaining ads first, then the ids in ordinal order; an
  // absent item sorts before any present one.
  struct DefaultComparer {
    bool operator()(const std::shared_ptr<TavexItemData>& a,
                    const std::shared_ptr<TavexItemData>& b) const;
    bool operator()(const TavexItemData* a, const TavexItemData* b) const;
  };
  static const DefaultComparer DefaultComparerInstance;

  TavexItemData() = default;
  // RemainingAdsProgress starts at the shop row's Price when its unlock needs ads.
  TavexItemData(std::string id, const TavexShopRecord* shopRecord,
                const TavexItemRecord* itemRecord, Status status);

  std::string Id;
  Status CurrentStatus = Status::Locked;
  int RemainingAdsProgress = 0;
  // The rows of the item; the shop row may be absent.
  const TavexShopRecord* ShopBlueprintRecord = nullptr;
  const TavexItemRecord* ItemBlueprintRecord = nullptr;
};
REFLECT(TavexItemData, Id, CurrentStatus, RemainingAdsProgress);

}  // namespace metagame
