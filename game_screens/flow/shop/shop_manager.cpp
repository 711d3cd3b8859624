/*
 * Keeps the item objects under the two pets in step with the shop's signals. Initialize takes both
 * lists from the state handler and subscribes; from then on a click reaches only the shop list,
 * while a buy signal switches both lists and then writes the preferences. Dispose ends both
 * subscriptions.
 */
#include "game_screens/flow/shop/shop_manager.hpp"

#include <utility>

#include "game/shop/cosmetic_keys.hpp"

namespace game_screens::flow {

ShopManager::ShopManager(std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                         std::shared_ptr<framework::SignalBus> signalBus,
                         std::shared_ptr<game::CosmeticPrefs> cosmetics)
    : nextGameStateHandler_(std::move(nextGameStateHandler)),
      signalBus_(std::move(signalBus)),
      cosmetics_(std::move(cosmetics)) {}

void ShopManager::Initialize() {
  // Both lists are filled before the subscriptions, so a signal can't arrive while they are still
  // empty.
  listSkinMain = nextGameStateHandler_->ListSkinInMain();
  listSkinInShop = nextGameStateHandler_->ListSkinInShop();
  signalBus_->Subscribe<game::OnClickItem>(this, &ShopManager::ShowSkin);
  signalBus_->Subscribe<game::OnBuyItem>(this, &ShopManager::BuyItem);
}

void ShopManager::Dispose() {
  signalBus_->TryUnsubscribe<game::OnClickItem>(this, &ShopManager::ShowSkin);
  signalBus_->TryUnsubscribe<game::OnBuyItem>(this, &ShopManager::BuyItem);
}

void ShopManager::ShowSkin(const game::OnClickItem& signal) {
  ActivateSkinInList(listSkinInShop, signal.ItemID);
}

void ShopManager::BuyItem(const game::OnBuyItem& signal) { BuyInShop(signal.prefabItemName); }

void ShopManager::BuyInShop(const std::string& prefabItemName) {
  ActivateSkinInList(listSkinMain, prefabItemName);
  ActivateSkinInList(listSkinInShop, prefabItemName);
  SaveSkinPreferences(prefabItemName);
}

// Exactly the items whose name matches end up active, so a name found nowhere in the list switches
// every item off.
void ShopManager::ActivateSkinInList(const Items& items, const std::string& name) {
  for (const auto& item : items) {
    if (item) item->SetActive(item->Name() == name);
  }
}

void ShopManager::SaveSkinPreferences(const std::string& name) {
  // The per-item key is written first with false; LastSkin, the item now worn, follows.
  cosmetics_->Set(game::CosmeticKeys::Key(game::CosmeticKeys::NamePrefab, name), name, false);
  cosmetics_->Set(game::CosmeticKeys::LastSkin, name);
}

}  // namespace game_screens::flow
