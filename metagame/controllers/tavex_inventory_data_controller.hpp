#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/audio/i_audio_service.hpp"
#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "metagame/blueprints/tavex_currency_blueprint.hpp"
#include "metagame/blueprints/tavex_item_blueprint.hpp"
#include "metagame/blueprints/tavex_shop_blueprint.hpp"
#include "metagame/controllers/i_currency_flight.hpp"
#include "metagame/data/i_tavex_controller_data.hpp"
#include "metagame/data/tavex_inventory_data.hpp"
#include "platform/core/ordered_map.hpp"
#include "platform/core/task.hpp"
#include "platform/di/deps.hpp"

namespace metagame {

// The one store of the player's currencies and items. A balance never goes below zero (such a
// spend is refused and announced) and is capped at the maximum of its entry. The item entries
// follow the item and shop tables each time those load, and again when the records arrive after
// the tables, so entries restored from storage always carry their rows. Changes stay in memory
// until the next save of all records. Main thread only.
class TavexInventoryDataController final : public ITavexControllerData,
                                           public framework::IInitializable {
 public:
  using Dependencies =
      platform::di::Deps<TavexInventoryData, ICurrencyFlight, TavexCurrencyBlueprint,
                         TavexShopBlueprint, framework::SignalBus, TavexItemBlueprint,
                         framework::IAudioService>;
  using Interfaces = platform::di::Types<ITavexControllerData, framework::IInitializable>;
  using ItemPtr = std::shared_ptr<TavexItemData>;
  using ItemComparer = std::function<bool(const ItemPtr&, const ItemPtr&)>;

  static constexpr const char* DefaultCurrency = "Coin";

  TavexInventoryDataController(std::shared_ptr<TavexInventoryData> data,
                               std::shared_ptr<ICurrencyFlight> flight,
                               std::shared_ptr<TavexCurrencyBlueprint> currencyBlueprint,
                               std::shared_ptr<TavexShopBlueprint> shopBlueprint,
                               std::shared_ptr<framework::SignalBus> signalBus,
                               std::shared_ptr<TavexItemBlueprint> itemBlueprint,
                               std::shared_ptr<framework::IAudioService> audioService);
  ~TavexInventoryDataController() override;

  void Initialize() override;

  // The balance; the entry is made (balance 0, the row's Max as cap) when missing. A currency
  // without a row throws the table's missing-id error.
  int GetCurrencyValue(const std::string& id = DefaultCurrency);
  const std::shared_ptr<TavexCurrencyData>& GetCurrencyData(
      const std::string& id = DefaultCurrency);

  // Adds addingValue (negative to spend) within 0 and the cap. False when the spend is refused
  // (OnNotEnoughCurrencySignal, nothing changed). The balance and OnUpdateCurrencySignal change
  // before the first wait; OnFinishCurrencyAnimationSignal follows the flight from
  // startAnimationRect to the currency's counter, or comes at once without either.
  platform::Task<bool> AddCurrency(int addingValue, std::string id = DefaultCurrency,
                                   platform::RectTransform* startAnimationRect = nullptr,
                                   std::string claimSoundKey = {}, int minAnimAmount = 6,
                                   int maxAnimAmount = 10, float timeAnimAnim = 1.0f,
                                   float flyPunchPositionAnimFactor = 0.3f);

  bool HasItem(const std::string& id) const;
  bool TryGetItemData(const std::string& id, ItemPtr& itemData) const;
  // The entry with its rows attached, made with the status when missing. The item row must
  // exist; the shop row may be absent.
  const ItemPtr& GetItemData(
      const std::string& id,
      TavexItemData::Status defaultStatusWhenCreateNew = TavexItemData::Status::Locked);
  // The entry after setting its status; a missing one is made from the rows first.
  const ItemPtr& UpdateStatusItemData(const std::string& id, TavexItemData::Status status);
  // Owned, stored, and with isSelected the chosen item of its category.
  void SetOwnedItemData(const ItemPtr& itemData, bool isSelected = false);
  // Stores the entry under its Id; a different object under that id is replaced.
  void AddItemData(const ItemPtr& itemData);

  std::optional<std::string> GetCurrentItemSelected(const std::string& category) const;
  void UpdateCurrentSelectedItem(const std::string& category, const std::string& id);

  // Every category of the entries with its default items (possibly none).
  platform::OrderedMap<std::string, std::vector<ItemPtr>> GetDefaultItemWithCategory() const;
  // The entries with their rows, kept by category (when given), by a flag shared with
  // unlockType (when not All; entries without shop row never match) and by status (when any
  // are given), then stably sorted by orderBy (when given).
  std::vector<ItemPtr> GetAllItems(const std::optional<std::string>& category = std::nullopt,
                                   UnlockType unlockType = UnlockType::All,
                                   const ItemComparer& orderBy = nullptr,
                                   const std::vector<TavexItemData::Status>& statuses = {}) const;

  // A currency id adds the currency; an item id makes the item owned; anything else throws
  // std::runtime_error("Need to implemented!!!").
  platform::Task<> AddGenericReward(std::string rewardKey, int rewardValue,
                                    platform::RectTransform* startPosCurrency = nullptr,
                                    std::string claimSoundKey = {});

 private:
  void OnLoadBlueprintSuccess();
  void OnUserDataLoaded();
  // The three passes over the item entries: drop, attach or make, choose defaults.
  void Reconcile();
  int SetCurrencyWithCap(long long value, const std::string& id);
  ItemPtr& NewItemEntry(const std::string& id, TavexItemData::Status status);

  std::shared_ptr<TavexInventoryData> data_;
  std::shared_ptr<ICurrencyFlight> flight_;
  std::shared_ptr<TavexCurrencyBlueprint> currencyBlueprint_;
  std::shared_ptr<TavexShopBlueprint> shopBlueprint_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<TavexItemBlueprint> itemBlueprint_;
  std::shared_ptr<framework::IAudioService> audioService_;
  bool tablesLoaded_ = false;
};

}  // namespace metagame
