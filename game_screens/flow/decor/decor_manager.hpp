#pragma once

#include <memory>
#include <vector>

#include "framework/lifecycle/i_initializable.hpp"
#include "framework/signals/signal_bus.hpp"
#include "game/shop/cosmetic_prefs.hpp"
#include "game/signals/on_buy_item_decor.hpp"
#include "game_screens/flow/states/next_game_state_handler.hpp"
#include "platform/core/disposable.hpp"
#include "platform/di/deps.hpp"
#include "platform/engine/game_object.hpp"
#include "platform/engine/ref.hpp"

namespace game_screens::flow {

// Shows the unlocked decor objects in the pet's surroundings: those stored as unlocked when the
// main scene starts, and each one as its button unlocks it.
class DecorManager final : public framework::IInitializable, public platform::IDisposable {
 public:
  using Dependencies =
      platform::di::Deps<NextGameStateHandler, framework::SignalBus, game::CosmeticPrefs>;
  using Interfaces = platform::di::Types<framework::IInitializable, platform::IDisposable>;

  DecorManager(std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
               std::shared_ptr<framework::SignalBus> signalBus,
               std::shared_ptr<game::CosmeticPrefs> cosmetics);

  void Initialize() override;
  void Dispose() override;
  // Shows every decor object stored as unlocked (also after a gift unlocked one).
  void CheckItemDecor();

 private:
  void ShowItemDeCor(const game::OnBuyItemDecor& signal);

  std::shared_ptr<NextGameStateHandler> nextGameStateHandler_;
  std::shared_ptr<framework::SignalBus> signalBus_;
  std::shared_ptr<game::CosmeticPrefs> cosmetics_;
  std::vector<platform::Ref<platform::GameObject>> listDecor;
};

}  // namespace game_screens::flow
