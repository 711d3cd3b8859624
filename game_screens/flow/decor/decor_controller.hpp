#pragma once

#include <memory>

#include "framework/signals/signal_bus.hpp"
#include "game/shop/cosmetic_prefs.hpp"
#include "metagame/ads/tavex_ad_service_wrapper.hpp"
#include "platform/core/reflect.hpp"
#include "platform/engine/component.hpp"
#include "platform/engine/ref.hpp"
#include "platform/tween/tween_sequence.hpp"
#include "platform/ui/controls/button.hpp"
#include "platform/ui/core/image.hpp"
#include "platform/ui/core/sprite.hpp"
#include "platform/ui/text/text.hpp"

namespace game_screens::flow {

// One decor button: a locked decor object pulses and is unlocked for good by a rewarded ad; an
// unlocked one shows "Selected" and takes no more presses. The decor id is the name of the
// icon's sprite, which is also the name of the decor object in the scene.
class DecorController final : public platform::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void OnDestroy() override { effect.Kill(); }

 private:
  friend constexpr auto PlatformReflectFields(platform::ReflectTag<DecorController>);

  std::string DecorId() const;
  void CheckItemWhenStart();
  void SetSpriteButton();
  void GetIDItemDecor();
  void UnlockItemDecor();

  platform::Ref<platform::ui::Button> btn;
  platform::Ref<platform::ui::Image> imgLevelUp;
  std::shared_ptr<const platform::ui::Sprite> spriteAds;
  std::shared_ptr<const platform::ui::Sprite> spriteUnlock;
  platform::Ref<platform::ui::Image> iconItem;
  platform::Ref<platform::ui::Text> textButton;
  float maxSize = 1.2f;
  float minSize = 0.92f;

  std::shared_ptr<framework::SignalBus> signalBus;
  std::shared_ptr<metagame::TavexAdServiceWrapper> adServiceWrapper;
  std::shared_ptr<game::CosmeticPrefs> cosmetics;
  platform::tween::Sequence effect;
};
REFLECT(DecorController, btn, imgLevelUp, spriteAds, spriteUnlock, iconItem, textButton, maxSize,
        minSize);

}  // namespace game_screens::flow
