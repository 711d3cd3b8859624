/*
 * Reads and changes balances and item entries in the shared TavexInventoryData and announces
 * balance changes on the signal bus. A currency entry appears on first read, filled from the
 * currency table. Item entries have two sources, the stored records and the item table, and
 * Reconcile merges them; it is driven by the two load signals, so Initialize has to run first.
 * Rewards enter through AddGenericReward, which hands a currency to AddCurrency and marks an item
 * owned.
 */
#include "metagame/controllers/tavex_inventory_data_controller.hpp"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "framework/data/user_data_loaded_signal.hpp"
#include "metagame/signals/on_finish_currency_animation_signal.hpp"
#include "metagame/signals/on_not_enough_currency_signal.hpp"
#include "metagame/signals/on_update_currency_signal.hpp"
#include "tables/loading/load_blueprint_data_succeed_signal.hpp"

namespace metagame {

using Status = TavexItemData::Status;

TavexInventoryDataController::TavexInventoryDataController(
    std::shared_ptr<TavexInventoryData> data, std::shared_ptr<ICurrencyFlight> flight,
    std::shared_ptr<TavexCurrencyBlueprint> currencyBlueprint,
    std::shared_ptr<TavexShopBlueprint> shopBlueprint,
    std::shared_ptr<framework::SignalBus> signalBus,
    std::shared_ptr<TavexItemBlueprint> itemBlueprint,
    std::shared_ptr<framework::IAudioService> audioService)
    : data_(std::move(data)),
      flight_(std::move(flight)),
      currencyBlueprint_(std::move(currencyBlueprint)),
      shopBlueprint_(std::move(shopBlueprint)),
      signalBus_(std::move(signalBus)),
      itemBlueprint_(std::move(itemBlueprint)),
      audioService_(std::move(audioService)) {}

TavexInventoryDataController::~TavexInventoryDataController() {
  // Both handlers capture this, so they must leave the bus before the object is gone.
  signalBus_->TryUnsubscribe<tables::LoadBlueprintDataSucceedSignal>(this);
  signalBus_->TryUnsubscribe<framework::UserDataLoadedSignal>(this);
}

void TavexInventoryDataController::Initialize() {
  signalBus_->Subscribe<tables::LoadBlueprintDataSucceedSignal>(
      this, [this] { OnLoadBlueprintSuccess(); });
  // Records copied in after the tables loaded replace the reconciled entries: reconcile again.
  signalBus_->Subscribe<framework::UserDataLoadedSignal>(this, [this] { OnUserDataLoaded(); });
}

const std::shared_ptr<TavexCurrencyData>& TavexInventoryDataController::GetCurrencyData(
    const std::string& id) {
  auto it = data_->IDToCurrencyData.find(id);
  if (it != data_->IDToCurrencyData.end()) return it->second;
  // The row is read before the map is touched, so an id that throws here leaves no half-made
  // entry. Max is copied into the entry once; an existing entry keeps its own cap even if the row
  // says otherwise.
  const int max = currencyBlueprint_->GetDataById(id).Max;
  return data_->IDToCurrencyData[id] = std::make_shared<TavexCurrencyData>(id, 0, max, 0);
}

int TavexInventoryDataController::GetCurrencyValue(const std::string& id) {
  return GetCurrencyData(id)->Value;
}

int TavexInventoryDataController::SetCurrencyWithCap(long long value, const std::string& id) {
  // at() throws for a missing entry. AddCurrency makes the entry first by reading the balance.
  TavexCurrencyData& currency = *data_->IDToCurrencyData.at(id);
  // The cap is applied in 64 bits, before the narrowing cast: with a cap of 1000, 10 + 2147483647
  // becomes 1000 instead of wrapping. There is no lower bound here, so the caller must refuse
  // negative values.
  currency.Value = static_cast<int>(std::min<long long>(currency.MaxValue, value));
  return currency.Value;
}

// The strings are taken by value because the coroutine still needs them after its first wait, when
// references to the caller's arguments could dangle. The signal bus is used after the flight too,
// so the controller must outlive the returned task.
platform::Task<bool> TavexInventoryDataController::AddCurrency(
    int addingValue, std::string id, platform::RectTransform* startAnimationRect,
    std::string claimSoundKey, int minAnimAmount, int maxAnimAmount, float timeAnimAnim,
    float flyPunchPositionAnimFactor) {
  const int current = GetCurrencyValue(id);
  // In 64 bits: a large grant must not wrap into a refused spend.
  const long long wanted = static_cast<long long>(current) + addingValue;
  // Spending the exact balance passes: 100 - 100 gives 0. With 100 - 150 the result is -50, and
  // the method leaves before anything is stored.
  if (wanted < 0) {
    signalBus_->Fire(OnNotEnoughCurrencySignal{id});
    co_return false;
  }
  const int final = SetCurrencyWithCap(wanted, id);
  // The signals carry the change that was applied, not the one asked for: 990 + 50 under a cap of
  // 1000 reports 10.
  const int amount = final - current;
  signalBus_->Fire(OnUpdateCurrencySignal(id, amount, final));

  // A null target means there is no start point or no counter for this currency; sound and flight
  // are then both skipped.
  platform::RectTransform* target =
      startAnimationRect == nullptr ? nullptr : flight_->FindCounterIcon(id);
  if (target != nullptr) {
    // Played before the wait, so the sound accompanies the flight instead of following it.
    if (!claimSoundKey.empty()) audioService_->PlaySound(claimSoundKey, false, 1.0f, 1.0f);
    co_await flight_->PlayAnimation(*startAnimationRect, minAnimAmount, maxAnimAmount, timeAnimAnim,
                                    *target, currencyBlueprint_->GetDataById(id).FlyingObject,
                                    flyPunchPositionAnimFactor);
  }
  // Also without a counter on screen, so every listener learns the final balance.
  signalBus_->Fire(OnFinishCurrencyAnimationSignal(id, amount, final));
  co_return true;
}

bool TavexInventoryDataController::HasItem(const std::string& id) const {
  return data_->IDToItemData.contains(id);
}

bool TavexInventoryDataController::TryGetItemData(const std::string& id, ItemPtr& itemData) const {
  auto it = data_->IDToItemData.find(id);
  // On a miss the caller's pointer keeps its old value. Unlike GetItemData, this lookup neither
  // makes an entry nor refreshes its rows.
  if (it == data_->IDToItemData.end()) return false;
  itemData = it->second;
  return true;
}

// Overwrites whatever is stored under the id, so callers check first that it is missing. The entry
// keeps plain pointers to the table rows and does not own them. The returned reference is the map
// slot itself.
TavexInventoryDataController::ItemPtr& TavexInventoryDataController::NewItemEntry(
    const std::string& id, Status status) {
  const TavexItemRecord& item = itemBlueprint_->GetDataById(id);
  const TavexShopRecord* shop = shopBlueprint_->TryGetValue(id);
  return data_->IDToItemData[id] = std::make_shared<TavexItemData>(id, shop, &item, status);
}

const TavexInventoryDataController::ItemPtr& TavexInventoryDataController::GetItemData(
    const std::string& id, Status defaultStatusWhenCreateNew) {
  // Looked up even when the entry exists, so an id needs an item row in either case.
  const TavexItemRecord& item = itemBlueprint_->GetDataById(id);
  auto it = data_->IDToItemData.find(id);
  if (it == data_->IDToItemData.end()) return NewItemEntry(id, defaultStatusWhenCreateNew);
  // Refreshed on each read, because an entry may have been stored with null row pointers.
  it->second->ItemBlueprintRecord = &item;
  it->second->ShopBlueprintRecord = shopBlueprint_->TryGetValue(id);
  return it->second;
}

const TavexInventoryDataController::ItemPtr& TavexInventoryDataController::UpdateStatusItemData(
    const std::string& id, Status status) {
  auto it = data_->IDToItemData.find(id);
  // Both branches yield the map slot, not a copy. An existing entry keeps the row pointers it has,
  // so it needs no table lookup here.
  ItemPtr& entry = it != data_->IDToItemData.end() ? it->second : NewItemEntry(id, status);
  entry->CurrentStatus = status;
  return entry;
}

void TavexInventoryDataController::SetOwnedItemData(const ItemPtr& itemData, bool isSelected) {
  itemData->CurrentStatus = Status::Owned;
  AddItemData(itemData);
  // The category comes from the item row. Without that row the item is still owned and stored, but
  // the current choice stays as it was.
  if (isSelected && itemData->ItemBlueprintRecord != nullptr) {
    UpdateCurrentSelectedItem(itemData->ItemBlueprintRecord->Category, itemData->Id);
  }
}

void TavexInventoryDataController::AddItemData(const ItemPtr& itemData) {
  // A new id first gets an empty slot, which the next line fills. The map then shares the object
  // with the caller, so later changes through either pointer show in both.
  ItemPtr& slot = data_->IDToItemData[itemData->Id];
  if (slot != itemData) slot = itemData;
}

std::optional<std::string> TavexInventoryDataController::GetCurrentItemSelected(
    const std::string& category) const {
  auto it = data_->CategoryToChosenItem.find(category);
  if (it == data_->CategoryToChosenItem.end()) return std::nullopt;
  return it->second;
}

void TavexInventoryDataController::UpdateCurrentSelectedItem(const std::string& category,
                                                             const std::string& id) {
  // Neither the id nor its category is checked here. Reconcile later replaces a choice that has no
  // item row if the category has a default item.
  data_->CategoryToChosenItem.insert_or_assign(category, id);
}

platform::OrderedMap<std::string, std::vector<TavexInventoryDataController::ItemPtr>>
TavexInventoryDataController::GetDefaultItemWithCategory() const {
  platform::OrderedMap<std::string, std::vector<ItemPtr>> byCategory;
  for (const auto& [id, item] : data_->IDToItemData) {
    if (item->ItemBlueprintRecord == nullptr) continue;  // not yet reconciled with the tables
    // The list is made before the default check, so a category without default items still
    // appears, with an empty list.
    auto& list = byCategory[item->ItemBlueprintRecord->Category];
    if (item->ItemBlueprintRecord->IsDefaultItem) list.push_back(item);
  }
  return byCategory;
}

std::vector<TavexInventoryDataController::ItemPtr> TavexInventoryDataController::GetAllItems(
    const std::optional<std::string>& category, UnlockType unlockType, const ItemComparer& orderBy,
    const std::vector<Status>& statuses) const {
  std::vector<ItemPtr> items;
  for (const auto& [id, item] : data_->IDToItemData) {
    if (item->ItemBlueprintRecord == nullptr) continue;  // not yet reconciled with the tables
    if (category && item->ItemBlueprintRecord->Category != *category) continue;
    // One common flag is enough: asking for Ads or Gift keeps an item that unlocks by Ads alone.
    if (unlockType != UnlockType::All &&
        (item->ShopBlueprintRecord == nullptr ||
         !SharesFlag(item->ShopBlueprintRecord->UnlockType, unlockType))) {
      continue;
    }
    if (!statuses.empty() && std::ranges::find(statuses, item->CurrentStatus) == statuses.end()) {
      continue;
    }
    items.push_back(item);
  }
  // Ties keep their storage order; without a comparer the whole result does.
  if (orderBy) std::ranges::stable_sort(items, orderBy);
  return items;
}

platform::Task<> TavexInventoryDataController::AddGenericReward(
    std::string rewardKey, int rewardValue, platform::RectTransform* startPosCurrency,
    std::string claimSoundKey) {
  // The currency table is asked first, so a key present in both tables counts as a currency.
  if (currencyBlueprint_->ContainsKey(rewardKey)) {
    // The result of AddCurrency is dropped: a refused negative reward shows only through its
    // signal. For an item, rewardValue plays no part.
    co_await AddCurrency(rewardValue, rewardKey, startPosCurrency, std::move(claimSoundKey), 6, 10,
                         1.0f, 0.3f);
  } else if (itemBlueprint_->ContainsKey(rewardKey)) {
    // Made when missing, so an item granted before the tables reconciled is not lost.
    UpdateStatusItemData(rewardKey, Status::Owned);
  } else {
    // Inside a coroutine the exception travels in the task and reaches the caller when the result
    // is taken.
    throw std::runtime_error("Need to implemented!!!");
  }
}

void TavexInventoryDataController::OnLoadBlueprintSuccess() {
  tablesLoaded_ = true;
  Reconcile();
}

void TavexInventoryDataController::OnUserDataLoaded() {
  // Before the tables load, an empty item table would make Reconcile erase each restored entry as
  // unknown. Nothing is lost by waiting, since loading the tables reconciles anyway.
  if (tablesLoaded_) Reconcile();
}

void TavexInventoryDataController::Reconcile() {
  auto& items = data_->IDToItemData;
  for (auto it = items.begin(); it != items.end();) {
    // erase returns the following element, so the loop moves on in both cases without using a dead
    // iterator.
    it = itemBlueprint_->ContainsKey(it->first) ? std::next(it) : items.erase(it);
  }
  for (const auto& [id, row] : *itemBlueprint_) {
    const TavexShopRecord* shop = shopBlueprint_->TryGetValue(id);
    auto it = items.find(id);
    if (it != items.end()) {
      // Only the rows are attached; the stored status is the player's progress and stays.
      it->second->ShopBlueprintRecord = shop;
      it->second->ItemBlueprintRecord = &row;
      continue;
    }
    // The order of the tests matters: a default item is Owned even if it also has a shop row. Of
    // the others, one with a shop row starts Unlocked and one without starts Locked.
    const Status status = row.IsDefaultItem ? Status::Owned
                          : shop != nullptr ? Status::Unlocked
                                            : Status::Locked;
    items[id] = std::make_shared<TavexItemData>(id, shop, &row, status);
  }
  // Has to follow the pass above, because entries without an item row are left out of this
  // grouping.
  for (const auto& [category, defaults] : GetDefaultItemWithCategory()) {
    const auto chosen = GetCurrentItemSelected(category);
    // A choice is kept as long as its item row exists; whether the item is owned is not
    // considered.
    if (chosen && itemBlueprint_->ContainsKey(*chosen)) continue;
    if (!defaults.empty()) UpdateCurrentSelectedItem(category, defaults.front()->Id);
  }
}

}  // namespace metagame
