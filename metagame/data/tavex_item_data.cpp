/*
 * Builds an item's state from its table rows and gives the order in which items are sorted.
 */
#include "metagame/data/tavex_item_data.hpp"

#include <tuple>
#include <utility>

namespace metagame {

const TavexItemData::DefaultComparer TavexItemData::DefaultComparerInstance{};

TavexItemData::TavexItemData(std::string id, const TavexShopRecord* shopRecord,
                             const TavexItemRecord* itemRecord, Status status)
    : Id(std::move(id)),
      CurrentStatus(status),
      RemainingAdsProgress(shopRecord != nullptr &&
                                   SharesFlag(shopRecord->UnlockType, UnlockType::Ads)
                               ? shopRecord->Price
                               : 0),
      ShopBlueprintRecord(shopRecord),
      ItemBlueprintRecord(itemRecord) {}

bool TavexItemData::DefaultComparer::operator()(const TavexItemData* a,
                                                const TavexItemData* b) const {
  // An item never sorts before itself, nor anything before null; std::sort needs this strict
  // order.
  if (a == b || b == nullptr) return false;
  if (a == nullptr) return true;
  // Status compares by its number, so Owned (0) leads Locked (3). Tuples of references avoid
  // copying the ids.
  return std::forward_as_tuple(a->CurrentStatus, a->RemainingAdsProgress, a->Id) <
         std::forward_as_tuple(b->CurrentStatus, b->RemainingAdsProgress, b->Id);
}

bool TavexItemData::DefaultComparer::operator()(const std::shared_ptr<TavexItemData>& a,
                                                const std::shared_ptr<TavexItemData>& b) const {
  return (*this)(a.get(), b.get());
}

}  // namespace metagame
