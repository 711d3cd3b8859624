/*
 * Takes one decor button from its locked look to its unlocked one. Enabling resolves the services
 * and subscribes to the signal that the decor screen fires once the icons are set; the stored
 * state is read only then, because the decor id is the icon's sprite name. A press shows a
 * rewarded ad, whose callback stores the id, announces it on the bus and switches the button to
 * its selected look.
 */
#include "game_screens/flow/decor/decor_controller.hpp"

#include "framework/di/di_extensions.hpp"
#include "game/shop/cosmetic_keys.hpp"
#include "game/signals/get_image_sprite_decor_done.hpp"
#include "game/signals/on_buy_item_decor.hpp"
#include "game/utilities/reward_ads_placement.hpp"
#include "platform/tween/tween.hpp"

namespace game_screens::flow {
namespace {

constexpr double kPulseSeconds = 0.5;

platform::tween::Tween ScaleTo(platform::Transform& target, float factor) {
  return platform::tween::To([&target] { return target.LocalScale(); },
                             [&target](platform::Vector3 scale) { target.SetLocalScale(scale); },
                             platform::Vector3{factor, factor, factor}, kPulseSeconds)
      .SetEase(platform::tween::Ease::Linear);
}

}  // namespace

void DecorController::OnEnable() {
  auto container = framework::DIExtensions::GetCurrentContainer();
  signalBus = container->Resolve<framework::SignalBus>();
  adServiceWrapper = container->Resolve<metagame::TavexAdServiceWrapper>();
  cosmetics = container->Resolve<game::CosmeticPrefs>();
  signalBus->Subscribe<game::GetImageSpriteDecorDone>(
      this, std::function<void()>([this] { CheckItemWhenStart(); }));
}

void DecorController::OnDisable() {
  if (signalBus) signalBus->TryUnsubscribe<game::GetImageSpriteDecorDone>(this);
}

void DecorController::Start() {
  if (btn) btn->OnClick().AddListener(this, &DecorController::GetIDItemDecor);
  if (!imgLevelUp) return;
  platform::Transform& pulse = imgLevelUp->GetTransform();
  effect = platform::tween::Sequence::Create();
  effect.Append(ScaleTo(pulse, maxSize)).Append(ScaleTo(pulse, minSize));
  // The yoyo loop has no end of its own, so the pulse runs until UnlockItemDecor or OnDestroy
  // kills it.
  effect.SetLoops(-1, platform::tween::LoopType::Yoyo).SetTarget(*imgLevelUp);
}

std::string DecorController::DecorId() const {
  // Without an icon or a sprite the id is empty, which GetIDItemDecor takes as "not ready" and
  // ignores.
  return iconItem && iconItem->GetSprite() ? iconItem->GetSprite()->name : std::string();
}

void DecorController::CheckItemWhenStart() {
  if (cosmetics->Has(game::CosmeticKeys::Item, DecorId())) {
    UnlockItemDecor();
  } else {
    SetSpriteButton();
  }
}

void DecorController::SetSpriteButton() {
  if (btn) {
    if (auto* image = btn->GetComponent<platform::ui::Image>()) image->SetSprite(spriteAds);
  }
  if (textButton) textButton->SetText("Level 1");
}

void DecorController::GetIDItemDecor() {
  const std::string id = DecorId();
  // A button whose icon has not loaded yet names no decor object.
  if (id.empty() || cosmetics->Has(game::CosmeticKeys::Item, id)) return;
  // The callback owns the bus and the prefs but holds the button only through a Ref. If the button
  // is gone when the ad ends, the unlock is still stored and announced, and only the change of
  // look is skipped. The id is copied, so it stays the one that was pressed.
  adServiceWrapper->ShowRewardedAd(
      std::string(game::RewardAdsPlacement::GetItReward),
      [self = platform::Ref<DecorController>(this), bus = signalBus, prefs = cosmetics, id] {
        prefs->Mark(game::CosmeticKeys::Item, id);
        bus->Fire(game::OnBuyItemDecor{id});
        if (self) self->UnlockItemDecor();
      });
}

void DecorController::UnlockItemDecor() {
  effect.Kill();
  if (imgLevelUp) imgLevelUp->SetEnabled(false);
  if (btn) {
    btn->SetEnabled(false);
    if (auto* image = btn->GetComponent<platform::ui::Image>()) image->SetSprite(spriteUnlock);
  }
  if (textButton) textButton->SetText("Selected");
}

}  // namespace game_screens::flow
