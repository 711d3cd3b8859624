/*
 * Declares the link between the shop's signals and the item objects on the two pets. Both handlers
 * end in the same static list switch, and only the buying path goes on to the stored preferences.
 * Initialize must run before signals have any effect.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/shop/cosmetic_prefs.hpp"
#include "game/signals/on_buy_item.hpp"
#include "game/signals/on_click_item.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// Puts the shop's items on the pets of the main scene: a try-on on the shop pet, a worn item on
// both pets (stored as the item the pet wears).
class ShopManager final : public framework::IInitializable, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<NextGameStateHandler, framework::SignalBus, game::CosmeticPrefs>;
  using Interfaces = platform::di::Types<framework::IInitializable, platform::IDisposable>;

  ShopManager(std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
              std::shared_ptr<framework::SignalBus> signalBus,
              std::shared_ptr<game::CosmeticPrefs> cosmetics);

  void Initialize() override;
  // Takes back the two subscriptions made with this object as receiver, so the bus keeps no
  // handler pointing to it.
  void Dispose() override;

 private:
  using Items = std::vector<platform::Ref<platform::GameObject>>;

  void ShowSkin(const game::OnClickItem& signal);
  void BuyItem(const game::OnBuyItem& signal);
  void BuyInShop(const std::string& prefabItemName);
  // Static because it needs nothing but its arguments: null references in the list are skipped and
  // names are compared exactly.
  static void ActivateSkinInList(const Items& items, const std::string& name);
  void SaveSkinPreferences(const std::string& name);

  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<game::CosmeticPrefs> cosmetics_;
  // Filled once in Initialize and not refreshed afterwards.
  Items listSkinMain;
  Items listSkinInShop;
};

}  // namespace game_screens::flow
