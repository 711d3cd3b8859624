/*
 * Switches the shop screen between its two tab pages and reports touches over the pet's area as a
 * signal. OnEnable must fetch the signal bus before Update can fire anything.
 */
#include "game_screens/flow/shop/shop_view.hpp"

#include "framework/di/di_extensions.hpp"
#include "game/signals/on_rotate_bram_signal.hpp"
#include "platform/input/input.hpp"
#include "platform/ui/core/ui_rect.hpp"

namespace game_screens::flow {
namespace {

void SetSprite(const platform::Ref<platform::ui::Button>& button,
               const std::shared_ptr<const platform::ui::Sprite>& sprite) {
  if (!button) return;
  if (auto* image = button->GetComponent<platform::ui::Image>()) image->SetSprite(sprite);
}

}  // namespace

void ShopView::OnEnable() {
  signalBus = framework::DIExtensions::GetCurrentContainer()->Resolve<framework::SignalBus>();
  // Enabling the view brings back the colour tab, whichever tab was open before.
  ShowTab(true);
}

void ShopView::ShowTab(bool colours) {
  SetSprite(buttonChoiceSkin, colours ? spriteChoice : spriteOff);
  SetSprite(buttonChoiceItem, colours ? spriteOff : spriteChoice);
  if (popupSkinShop) popupSkinShop->SetActive(colours);
  if (popupItemShop) popupItemShop->SetActive(!colours);
}

void ShopView::Update() {
  const platform::input::Input* input = platform::input::Input::TryCurrent();
  // Without a touch, an area or a bus there is nothing to report.
  if (input == nullptr || input->TouchCount() == 0 || !rotateBramArea || !signalBus) return;
  // Only the first touch counts; a second finger over the area is ignored.
  if (platform::ui::RectangleContainsScreenPoint(*rotateBramArea, input->GetTouch(0).position)) {
    signalBus->Fire<game::OnRotateBramSignal>();
  }
}

}  // namespace game_screens::flow
