/*
 * Keeps the decor objects of the main scene in step with the stored unlocks. Initialize takes the
 * object list from the decor view, listens for unlocks and applies the stored state; later signals
 * go through the whole list again. CheckItemDecor only turns objects on, while the signal handler
 * also turns off those that are neither stored nor named by the signal.
 */
#include "game_screens/flow/decor/decor_manager.hpp"

#include <utility>

#include "game/shop/cosmetic_keys.hpp"
#include "game_screens/flow/decor/object_in_decor_screen_view.hpp"

namespace game_screens::flow {

DecorManager::DecorManager(std::shared_ptr<NextGameStateHandler> nextGameStateHandler,
                           std::shared_ptr<framework::SignalBus> signalBus,
                           std::shared_ptr<game::CosmeticPrefs> cosmetics)
    : nextGameStateHandler_(std::move(nextGameStateHandler)),
      signalBus_(std::move(signalBus)),
      cosmetics_(std::move(cosmetics)) {}

void DecorManager::Initialize() {
  if (platform::GameObject* decor = nextGameStateHandler_->DecorView()) {
    if (auto* objects = decor->GetComponentInChildren<ObjectInDecorScreenView>(true)) {
      listDecor = objects->listItemDecor;
    }
  }
  signalBus_->Subscribe<game::OnBuyItemDecor>(this, &DecorManager::ShowItemDeCor);
  CheckItemDecor();
}

void DecorManager::Dispose() {
  signalBus_->TryUnsubscribe<game::OnBuyItemDecor>(this, &DecorManager::ShowItemDeCor);
}

void DecorManager::CheckItemDecor() {
  for (const auto& decor : listDecor) {
    if (decor && cosmetics_->Has(game::CosmeticKeys::Item, decor->Name())) decor->SetActive(true);
  }
}

void DecorManager::ShowItemDeCor(const game::OnBuyItemDecor& signal) {
  for (const auto& decor : listDecor) {
    if (!decor) continue;
    // The signal's id counts by itself, so the object shows even if the store does not have it
    // yet.
    decor->SetActive(cosmetics_->Has(game::CosmeticKeys::Item, decor->Name()) ||
                     decor->Name() == signal.ItemDecorID);
  }
}

}  // namespace game_screens::flow
